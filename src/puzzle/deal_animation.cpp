#include "puzzle/deal_animation.h"

#include "app/look.h"

#include <QLabel>
#include <QSvgWidget>

#include <array>

namespace quorvex {

DealAnimation::DealAnimation(QWidget* surface)
{
    bottle_ = make_picture_widget(surface, "bottle_image", "bottle.svg", QRect(39, 183, 563, 214));
    // Ten number tiles in the bottle; only the middle one stands where tiles leave.
    static constexpr std::array<int, 10> shown_numbers{7, 3, 12, 5, 9, 1, 15, 8, 4, 11};
    static constexpr std::array<QPoint, 10> places{{{280, 340},
                                                    {70, 340}, {113, 340}, {156, 340}, {199, 340}, {134, 298},
                                                    {361, 340}, {404, 340}, {447, 340}, {383, 298}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto* tile = make_tile(surface, "initial_square(" + std::to_string(i) + ")", QString::number(shown_numbers[i]),
                               arial(18, true), QRect(places[i], QSize(40, 40)), colour::blue, colour::green, 2);
        pictures_.push_back(tile);
        design_places_.push_back(places[i]);
    }
}

void DealAnimation::begin(int items)
{
    items_ = items;
    items_out_ = 0;
    running_ = true;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->move(design_places_[i]);
        pictures_[i]->show();
        pictures_[i]->raise();
    }
    bottle_->show();
    bottle_->stackUnder(pictures_.front());
}

int DealAnimation::tick()
{
    // The picture over the bottle's middle leaves; a picture that left only hides.
    for (QLabel* tile : pictures_) {
        if (tile->x() > 199 && tile->x() < 361) {
            tile->hide();
            break;
        }
    }
    if (++items_out_ >= items_) {
        running_ = false;
        hide();
    }
    return items_out_;
}

void DealAnimation::hide()
{
    bottle_->hide();
    for (QLabel* tile : pictures_)
        tile->hide();
}

}  // namespace quorvex
