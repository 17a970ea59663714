/*
 * Builds the goodbye window and ends the program from it. The constructor lays out a fixed 420 by
 * 260 cyan surface with an empty greeting, a fixed line, a picture and an Exit button. load fills
 * the greeting with the player's name each time the screen is shown. Exit and any close of the
 * window both call navigator().end_program().
 */
#include "app/good_bye_form.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

namespace quorvex {

namespace {

constexpr int window_width = 420;
constexpr int window_height = 260;

}  // namespace

Good_bye_form::Good_bye_form(AppContext& context)
    : Screen(context)
{
    setObjectName(QStringLiteral("Good_bye_form"));
    setWindowTitle(tr("Quorvex"));
    remove_title_bar_buttons(this);
    QWidget* surface = make_surface(this, cyan_background, window_width, window_height);

    goodbye_label_ = make_label(surface, "goodbye_label", QString(), greeting_font());
    goodbye_label_->setAlignment(Qt::AlignCenter);
    goodbye_label_->setGeometry(10, 24, window_width - 20, 44);
    set_text_colour(goodbye_label_, heading_blue);

    QLabel* enjoyed = make_label(surface, "enjoyed_label", tr("Hope you enjoyed playing!"), arial(14, true));
    enjoyed->setAlignment(Qt::AlignCenter);
    enjoyed->setGeometry(10, 84, window_width - 20, 30);

    auto* face = new QSvgWidget(QStringLiteral(":/pictures/happy_face.svg"), surface);
    face->setObjectName(QStringLiteral("happy_face"));
    // (420 - 72) / 2 = 174 centres the 72-pixel face; the Exit button below is centred the same
    // way at (420 - 110) / 2 = 155.
    face->setGeometry((window_width - 72) / 2, 124, 72, 72);

    QPushButton* exit = make_button(surface, "exit_command", tr("Exit"), arial(11, true));
    exit->setGeometry((window_width - 110) / 2, 210, 110, 34);
    connect(exit, &QPushButton::clicked, this, &Good_bye_form::exit_clicked);

    setFixedSize(window_width, window_height);
}

void Good_bye_form::load()
{
    Screen::load();
    // The "%1" marker splits the text, so "Goodbye, " and "!!!" stay whole while the font shrinks
    // or the name is shortened to fit the label's 400 pixels.
    set_name_text(goodbye_label_, greeting_font(), tr("Goodbye, %1!!!"), QString::fromStdString(state().player_name),
                  goodbye_label_->width());
}

void Good_bye_form::close_box(QCloseEvent* event)
{
    event->accept();
    navigator().end_program();
}

void Good_bye_form::exit_clicked()
{
    cue(Cue::musica);
    navigator().end_program();
}

}  // namespace quorvex
