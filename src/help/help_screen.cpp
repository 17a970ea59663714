/*
 * Builds the shared frame of every help screen: a cyan surface at the look's size, a heading, an
 * SVG picture scaled to the heading's height and one bottom-right button wired to the virtual
 * button_clicked. Subclasses stack their texts in a body column, whose layout is made with the
 * first part and ends in a stretch that every later part or space goes before.
 */
#include "help/help_screen.h"

#include "app/look.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace quorvex {

namespace {

constexpr int margin = 20;
constexpr int heading_height = 40;
constexpr int picture_height = 44;
constexpr int button_width = 100;
constexpr int button_height = 34;

}  // namespace

HelpScreen::HelpScreen(AppContext& context, const Look& look)
    : Screen(context)
    , size_(look.size)
{
    const int full_width = size_.width();
    const int full_height = size_.height();
    setObjectName(QString::fromUtf8(look.object_name));
    setWindowTitle(tr("Quorvex"));
    surface_ = make_surface(this, cyan_background, full_width, full_height);

    QLabel* heading = make_label(surface_, "heading_label", tr(look.heading), arial(18, true, true));
    heading->setWordWrap(false);
    set_text_colour(heading, heading_blue);
    // The heading's width leaves room for the picture: on a window 640 wide it gets 640 - 40 - 44
    // - 10 = 546 pixels.
    heading->setGeometry(margin, 12, full_width - 2 * margin - picture_height - 10, heading_height);

    // The picture keeps its own proportions at the heading's height.
    auto* picture = new QSvgWidget(QStringLiteral(":/pictures/%1").arg(QString::fromUtf8(look.picture)), surface_);
    picture->setObjectName(QStringLiteral("heading_picture"));
    const QSize natural = picture->renderer()->defaultSize();
    // The picture keeps its aspect at 44 pixels high: a 100 × 50 drawing becomes 88 wide, and a
    // drawing with no height gets a 44-pixel square.
    const int width = natural.height() > 0 ? natural.width() * picture_height / natural.height() : picture_height;
    picture->setGeometry(full_width - margin - width, 10, width, picture_height);

    button_ = make_button(surface_, look.button_name, tr(look.button_caption), arial(11, true));
    button_->setGeometry(full_width - margin - button_width, full_height - margin - button_height, button_width,
                         button_height);
    // The lambda calls the virtual button_clicked, so a subclass's override handles the click.
    connect(button_, &QPushButton::clicked, this, [this] { button_clicked(); });

    setFixedSize(full_width, full_height);
}

QRect HelpScreen::body_area() const
{
    const int top = 12 + heading_height + 10;
    // The body starts at 12 + 40 + 10 = 62 and ends 12 pixels above the button, so its height is
    // the window height minus 128.
    return QRect(margin, top, size_.width() - 2 * margin, size_.height() - margin - button_height - 12 - top);
}

void HelpScreen::add_body_part(QWidget* part, int stretch)
{
    // The body widget and its layout are made with the first part, and end in a stretch of 1 that
    // pushes the parts to the top.
    if (!body_) {
        auto* body = new QWidget(surface_);
        body->setObjectName(QStringLiteral("body"));
        body->setGeometry(body_area());
        body_ = new QVBoxLayout(body);
        body_->setContentsMargins(0, 0, 0, 0);
        body_->setSpacing(4);
        body_->addStretch(1);
    }
    // Before the closing stretch, which keeps the parts at the top.
    part->setParent(body_->parentWidget());
    body_->insertWidget(body_->count() - 1, part, stretch);
    // A part that stretches takes the room the closing stretch held.
    if (stretch > 0)
        body_->setStretch(body_->count() - 1, 0);
}

void HelpScreen::add_body_space(int pixels)
{
    // Before the first part there is no layout, so a space asked for then is not added.
    if (body_)
        body_->insertSpacing(body_->count() - 1, pixels);
}

QLabel* HelpScreen::add_sub_heading(const char* object_name, const QString& text)
{
    QLabel* label = make_label(surface_, object_name, text, arial(13, true, true));
    label->setWordWrap(false);
    set_text_colour(label, heading_blue);
    add_body_space(6);
    add_body_part(label);
    return label;
}

QLabel* HelpScreen::add_text_label(const char* object_name)
{
    QLabel* label = make_label(surface_, object_name, QString(), arial(10, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    add_body_part(label);
    return label;
}

void HelpScreen::close_box(QCloseEvent* event)
{
    event->accept();
}

void HelpScreen::button_clicked()
{
    // The default click only closes; grand_overview_form overrides it to play a cue first.
    close_by_program();
}

}  // namespace quorvex
