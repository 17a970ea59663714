/*
 * Builds and updates the widgets for both players of a combat game. The constructor creates each
 * side once through make_side, all hidden, and adds the Skip Problem button. After that, draw is
 * handed a CombatReferee and copies each PlayerBox's flags, score and colour, plus the referee's
 * skip offer, onto widget visibility, colours and texts. Apart from the setup copy and the widget
 * pointers, the panel keeps no game state of its own, so the referee alone decides what shows.
 */
#include "puzzle/combat_panel.h"

#include "app/look.h"
#include "core/captions.h"
#include "puzzle/board_picture.h"
#include "puzzle/press_watcher.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace quorvex {

namespace {

// Background of a box whose player may not press the key (PlayerBox::black false); the text stays
// yellow either way.
const QColor light_gray(224, 224, 224);
constexpr QSize box_size(150, 42);
constexpr int score_height = 30;
// Distance the border shape reaches beyond the box and score on every side.
constexpr int frame_margin = 7;

}  // namespace

CombatPanel::CombatPanel(QWidget* surface, const CombatPanelSetup& setup, std::function<void()> skip_clicked,
                         std::function<void()> box_clicked)
    : setup_(setup)
{
    q_ = make_side(surface, Player::q, setup_.q_box, setup_.invitations_top, box_clicked);
    p_ = make_side(surface, Player::p, setup_.p_box, setup_.invitations_top + 26, box_clicked);

    // Between the boxes.
    skip_ = make_button(surface, "skip_problem_command",
                        QCoreApplication::translate("quorvex::combat", "Skip Problem"), arial(12, true));
    // Centre of the gap between Q's right edge and P's left edge: with the default setup (70 + 150
    // + 412) / 2 = 316, so the 130 px button spans x 251 to 381.
    const int between = (setup_.q_box.x() + box_size.width() + setup_.p_box.x()) / 2;
    skip_->setGeometry(QRect(QPoint(between - 65, setup_.q_box.y() + 18), QSize(130, 36)));
    // Keys belong to the players: Space must not skip the problem.
    skip_->setFocusPolicy(Qt::NoFocus);
    // The callback is captured by value, so it outlives the constructor's parameter.
    QObject::connect(skip_, &QPushButton::clicked, skip_, [skip_clicked] { skip_clicked(); });
    skip_->hide();
}

// Creates one player's four widgets. The frame grows by frame_margin around box and score
// together: for the default Q corner (70, 232) it is placed at (63, 225) with size 164 x 86 (42 +
// 30 + 2 * 7).
CombatPanel::Side CombatPanel::make_side(QWidget* surface, Player player, QPoint corner, int invitation_top,
                                         const std::function<void()>& box_clicked)
{
    const std::string name = player == Player::p ? "p" : "q";
    const QString letter = QString::fromStdString(player == Player::p ? "P" : "Q");
    Side side;
    side.frame = BoardPicture::make(
        surface, BoardPicture::Kind::border, name + "_player_border_shape",
        QRect(corner - QPoint(frame_margin, frame_margin),
              QSize(box_size.width() + 2 * frame_margin, box_size.height() + score_height + 2 * frame_margin)));
    side.box = make_placed_label(surface, name + "_player_label",
                                 QCoreApplication::translate("quorvex::combat", "%1 Player").arg(letter),
                                 arial(20, true), QRect(corner, box_size), Qt::AlignCenter);
    side.score = make_placed_label(surface, name + "_player_score_label", QString(), arial(14, true),
                                   QRect(corner + QPoint(0, box_size.height()), QSize(box_size.width(), score_height)),
                                   Qt::AlignCenter);
    side.invitation = make_caption(
        surface, name + "_combat_instructions_label",
        QCoreApplication::translate("quorvex::combat", "%1 Player - if you see the answer, press the \"%1\" key. ")
            .arg(letter),
        arial(12, true), QPoint(0, invitation_top));
    set_colours(side.invitation, colour::navy, std::nullopt);
    // Recentres the invitation horizontally on the surface from its current width; the x given to
    // make_caption is discarded.
    side.invitation->move((surface->width() - side.invitation->width()) / 2, invitation_top);

    // Clicks on the box, the score and the invitation all go to box_clicked; the frame is not
    // watched.
    for (QLabel* part : {side.box, side.score, side.invitation})
        PressWatcher::watch(part, {{}, {}, box_clicked});
    // Everything starts hidden, and only draw makes parts visible.
    for (QWidget* part : {static_cast<QWidget*>(side.frame), static_cast<QWidget*>(side.box),
                          static_cast<QWidget*>(side.score), static_cast<QWidget*>(side.invitation)})
        part->hide();
    return side;
}

// Both sides are repainted in full on every call, so calling it after any referee change is
// enough.
void CombatPanel::draw(const CombatReferee& referee)
{
    draw_side(p_, referee.box(Player::p), setup_.p_score_caption);
    draw_side(q_, referee.box(Player::q), setup_.q_score_caption);
    // The button is visible and enabled only while the referee offers a skip.
    skip_->setVisible(referee.skip_offered());
    skip_->setEnabled(referee.skip_offered());
}

void CombatPanel::draw_side(const Side& side, const PlayerBox& box, const std::string& caption)
{
    const QColor background = box.black ? colour::black : light_gray;
    // The caption's "%1" takes the score, so "Score %1" with 2 gives "Score 2".
    side.score->setText(QString::fromStdString(fill(caption, {plain(box.score)})));
    for (QLabel* label : {side.box, side.score}) {
        set_colours(label, colour::yellow, background);
        // The box and its score share the shown flag; the frame and the invitation follow their
        // own flags.
        label->setVisible(box.shown);
    }
    side.frame->setVisible(box.framed);
    side.invitation->setVisible(box.invited);
}

}  // namespace quorvex
