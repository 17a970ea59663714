#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

class ImageButton;

// The start button of a game screen: the red panel in the top left corner,
// its caption, which names what a click does next ("start", "Next Problem",
// "show scores", ...) and blinks while it waits, and the round picture with
// its pressed dot. Hidden, it takes no clicks.
class StartButton {
public:
    // `picture_place`: where the round picture lies on the panel.
    StartButton(QWidget* surface, const QRect& picture_place, std::function<void()> clicked);
    ~StartButton();

    // Shows the button with "start" in large letters, or with another
    // caption in smaller ones.
    void show_start();
    void show(const QString& caption);
    void hide();
    bool shown() const { return shown_; }
    const QString& caption() const { return caption_; }
    // One tick of the timer that blinks the caption while the button shows:
    // black from every multiple of `cycle` ticks, yellow from `yellow_at` on.
    void blink(int cycle, int yellow_at);

    QSvgWidget* picture() const;

private:
    void show_caption(const QString& caption, double points);
    void set_shown(bool shown);

    bool shown_ = false;
    QString caption_;
    int blink_ticks_ = 0;
    QLabel* label_ = nullptr;
    std::unique_ptr<ImageButton> button_;
    std::vector<QWidget*> parts_;
};

}  // namespace quorvex
