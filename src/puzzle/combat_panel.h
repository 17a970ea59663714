#pragma once

#include "core/text.h"
#include "puzzle/combat_referee.h"

#include <QPoint>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace quorvex {

class BoardPicture;

// Where a screen puts the players' boxes, and what differs in their texts.
struct CombatPanelSetup {
    QPoint q_box{70, 232};  // Q's box stands left
    QPoint p_box{412, 232};  // P's box right
    int invitations_top = 326;  // Q's invitation; P's under it
    // The score under a box, "%1" for the points.
    std::string p_score_caption = translate("quorvex::combat", "Score %1");
    std::string q_score_caption = translate("quorvex::combat", "Score %1");
    // A click on a box, a score or an invitation beeps.
    bool boxes_beep = true;
};

// The players' side of a combat game on the board: both players' boxes with
// their scores and frames, the invitations to press a key, and Skip Problem.
// It draws what the referee says.
class CombatPanel {
public:
    CombatPanel(QWidget* surface, const CombatPanelSetup& setup, std::function<void()> skip_clicked,
                std::function<void()> box_clicked);

    void draw(const CombatReferee& referee);

private:
    struct Side {
        QLabel* box = nullptr;
        QLabel* score = nullptr;
        BoardPicture* frame = nullptr;
        QLabel* invitation = nullptr;
    };

    Side make_side(QWidget* surface, Player player, QPoint corner, int invitation_top,
                   const std::function<void()>& box_clicked);
    void draw_side(const Side& side, const PlayerBox& box, const std::string& caption);

    CombatPanelSetup setup_;
    Side p_;
    Side q_;
    QPushButton* skip_ = nullptr;
};

}  // namespace quorvex
