#include "puzzle/deal_animation.h"

#include "app/look.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <array>
#include <map>

namespace quorvex {

namespace {

bool one_picture = true;

}  // namespace

// The bottle with the tiles still in it, painted as one opaque picture made
// once for each set of tiles: the tiles lie under it, so a deal's repaints
// neither lay out ten numbers nor blend the large bottle over the surface
// around each of them. The picture is made of the very pixels the surface,
// the bottle and the tiles paint.
class BottlePicture final : public QSvgWidget {
public:
    BottlePicture(QWidget* surface, const QColor& background, const std::vector<QLabel*>& tiles)
        : QSvgWidget(QStringLiteral(":/pictures/bottle.svg"), surface)
        , background_(background)
        , tiles_(tiles)
    {
        setObjectName(QStringLiteral("bottle_image"));
    }

    // Over the tiles, painting all of itself, or under them, painting the
    // bottle alone.
    void stack(bool as_one_picture)
    {
        one_picture_ = as_one_picture;
        setAttribute(Qt::WA_OpaquePaintEvent, as_one_picture);
        if (as_one_picture)
            raise();
        else
            stackUnder(tiles_.front());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        if (bottle_.size() != size() * ratio || bottle_.devicePixelRatio() != ratio) {
            bottle_ = QPixmap(size() * ratio);
            bottle_.setDevicePixelRatio(ratio);
            bottle_.fill(Qt::transparent);
            QPainter on_bottle(&bottle_);
            renderer()->render(&on_bottle, QRectF(QPointF(0, 0), QSizeF(size())));
            pictures_.clear();
        }
        // Drawn larger (the full-screen view), each part is drawn at its size.
        const bool scaled = painter.deviceTransform().type() > QTransform::TxTranslate;
        if (!one_picture_ || scaled) {
            if (one_picture_) {
                painter.fillRect(rect(), background_);
                renderer()->render(&painter, QRectF(rect()));
                for (QLabel* tile : tiles_)
                    if (tile->isVisible())
                        tile->render(&painter, tile->pos() - pos());
                return;
            }
            painter.drawPixmap(0, 0, bottle_);
            return;
        }
        unsigned shown = 0;
        for (std::size_t i = 0; i < tiles_.size(); ++i)
            if (tiles_[i]->isVisible())
                shown |= 1U << i;
        auto found = pictures_.find(shown);
        if (found == pictures_.end()) {
            QPixmap picture(bottle_.size());
            picture.setDevicePixelRatio(ratio);
            picture.fill(background_);
            {
                QPainter on_picture(&picture);
                on_picture.drawPixmap(0, 0, bottle_);
            }
            for (QLabel* tile : tiles_)
                if (tile->isVisible())
                    tile->render(&picture, tile->pos() - pos());
            found = pictures_.emplace(shown, std::move(picture)).first;
        }
        painter.drawPixmap(0, 0, found->second);
    }

private:
    QColor background_;
    const std::vector<QLabel*>& tiles_;
    bool one_picture_ = true;
    QPixmap bottle_;
    std::map<unsigned, QPixmap> pictures_;  // by the tiles shown
};

void DealAnimation::set_one_picture(bool one)
{
    one_picture = one;
}

DealAnimation::DealAnimation(QWidget* surface, const QColor& background)
{
    // Ten number tiles in the bottle; only the middle one stands where tiles leave.
    static constexpr std::array<int, 10> shown_numbers{7, 3, 12, 5, 9, 1, 15, 8, 4, 11};
    static constexpr std::array<QPoint, 10> places{{{280, 340},
                                                    {70, 340}, {113, 340}, {156, 340}, {199, 340}, {134, 298},
                                                    {361, 340}, {404, 340}, {447, 340}, {383, 298}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto* tile = make_tile(surface, "initial_square(" + std::to_string(i) + ")", QString::number(shown_numbers[i]),
                               arial(18, true), QRect(places[i], QSize(40, 40)), colour::blue, colour::green, 2);
        tile->hide();
        pictures_.push_back(tile);
        design_places_.push_back(places[i]);
    }
    bottle_ = new BottlePicture(surface, background, pictures_);
    bottle_->setGeometry(QRect(39, 183, 563, 214));
    bottle_->hide();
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
    bottle_->stack(one_picture);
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
