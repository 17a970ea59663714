/*
 * A board picture button with a small dark dot over its middle that shows while it is pressed. A
 * press watcher drives the dot through three handlers and calls the click action. The other
 * methods keep the picture and its dot together when the button is shown, stacked or moved.
 */
#include "puzzle/image_button.h"

#include "app/look.h"
#include "puzzle/board_picture.h"
#include "puzzle/press_watcher.h"

#include <QSvgWidget>

namespace quorvex {

ImageButton::ImageButton(QWidget* surface, const std::string& name, const std::string& dark_name, const char* file,
                         const QRect& place, std::function<void()> clicked, std::function<bool()> may_press)
{
    picture_ = make_picture_widget(surface, name, file, place);
    // Over the button's middle.
    dark_ = BoardPicture::make(surface, BoardPicture::Kind::dark_dot, dark_name,
                               QRect(place.center() - QPoint(7, 7), QSize(15, 15)));
    dark_->hide();
    // The first handler shows the dot only when `may_press` is empty or allows the press, the
    // second hides it, and the third hides it before running the click action.
    PressWatcher::watch(picture_, {[this, may_press] {
                                       if (!may_press || may_press())
                                           dark_->show();
                                   },
                                   [this] { dark_->hide(); },
                                   [this, clicked] {
                                       dark_->hide();
                                       clicked();
                                   }});
}

void ImageButton::set_visible(bool shown)
{
    picture_->setVisible(shown);
    // Hiding the dot here keeps a press in progress from leaving it showing.
    dark_->hide();
}

void ImageButton::raise()
{
    picture_->raise();
    // The dot is raised second so it stays above its picture.
    dark_->raise();
}

void ImageButton::move_to(QPoint corner)
{
    // The dot moves by the picture's offset, which is taken before the picture moves, so this line
    // must come first.
    dark_->move(dark_->pos() + corner - picture_->pos());
    picture_->move(corner);
}

void ImageButton::hide_dot()
{
    dark_->hide();
}

}  // namespace quorvex
