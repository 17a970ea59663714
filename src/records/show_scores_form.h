#pragma once

#include "app/screen.h"
#include "core/ticker.h"
#include "records/ranks.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace quorvex {

class GameMenuBar;

// The score summary after every recorded game: this game's score, the highest
// score and recent average at this game and mode, both ranks on animated
// ladders, the ten highest scores, and a promotion screen when the average
// climbs a rank.
class show_scores_form final : public Screen {
    Q_OBJECT
public:
    explicit show_scores_form(AppContext& context);
    ~show_scores_form() override;

    void load() override;

    // The ladder counters: this game's (rows 0..7) and the average's (8..15).
    int c1() const { return this_game_ladder_.counter(); }
    int c2() const { return average_ladder_.counter(); }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // A panel text and its black copy one pixel right and below; both always
    // carry the same text and visibility.
    struct ShadowedText {
        QLabel* text = nullptr;
        QLabel* shadow = nullptr;
        void set_text(const QString& caption) const;
        // The player's name in place of "%1" in `around`, made to fit on one line.
        void set_name_text(const QFont& font, const QString& around, const QString& name) const;
        void set_shown(bool shown) const;
        void set_left(int left) const;
    };

    ShadowedText add_text(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                          QRect place, Qt::Alignment alignment, const QColor& colour);
    void build_left_panel(QWidget* surface);
    void build_ladder_panel(QWidget* panel, int first_row, const QString& subheading_name);
    void build_promotion_screen(QWidget* surface);

    void show_number(const ShadowedText& number, long long value) const;
    void show_ladder_rows();
    void on_Timer1();
    void end_promotion();
    void play_again();

    QWidget* surface_;
    QWidget* last_panel_;
    QWidget* average_box_;
    QWidget* Promotion_screen_container_;
    QPushButton* PLAY_AGAIN_COMMAND_;
    GameMenuBar* menu_bar_;

    ShadowedText player_score_;
    ShadowedText player_highest_score_;
    ShadowedText player_average_score_;
    ShadowedText your_last_10_game_label_;
    ShadowedText rank_for_10_label_;
    ShadowedText level_label_;
    ShadowedText level_number_label_;
    ShadowedText high_scores_label_;
    std::array<ShadowedText, 2 * rank_count> rank_name_label_;
    ShadowedText congratulations_label_;
    ShadowedText old_rank_label_;
    ShadowedText new_rank_label_;

    LadderAnimation this_game_ladder_;
    LadderAnimation average_ladder_;
    std::unique_ptr<Ticker> Timer1_;
    // The 10-second promotion pause: a one-shot continuation, so every other
    // event (the ladder ticks, menus, buttons) goes on being handled.
    std::unique_ptr<Ticker> promotion_pause_;
};

}  // namespace quorvex
