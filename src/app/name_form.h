#pragma once

#include "app/screen.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quorvex {

// Sign-in: a new player types a name, a returning player double-clicks a name
// of the roster and goes back to the last game played.
class name_form final : public Screen {
    Q_OBJECT
public:
    explicit name_form(AppContext& context);

    void load() override;

    // The key that left the splash screen may still be held down: its
    // repeats are not typed into the name box.
    void ignore_held_key(int key) { held_key_ = key; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void new_player_sign_in();
    void returning_player_sign_in(const QString& name);
    void refuse(const QString& title, const QString& text);
    void exit_clicked();

    QLineEdit* player_name_textbox_;
    QPushButton* ok_button_;
    QListWidget* player_name_list_;
    QPushButton* exit_command_;
    int held_key_ = 0;
};

}  // namespace quorvex
