#pragma once

#include "app/screen.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quorvex {

// The welcome screen: the first choice of game after a new player signs in.
class welcome_form final : public Screen {
    Q_OBJECT
public:
    explicit welcome_form(AppContext& context);

    void load() override;

protected:
    void close_box(QCloseEvent* event) override;

private:
    void basic_clicked();
    void warmup_clicked(int game_number);
    void main_game_clicked();
    void grand_overview_clicked();
    void progress_clicked();
    void exit_clicked();

    QLabel* welcome_label_;
    QWidget* happy_face_;
};

}  // namespace quorvex
