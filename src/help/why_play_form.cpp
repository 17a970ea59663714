/*
 * Builds the Why Play? help screen: an intro label, then a rounded card below it holding one star
 * and one wrapped label for each line of the why_play help text. Every label is measured first at
 * the card's text width, and then the labels are spread down the card with equal gaps.
 */
#include "help/why_play_form.h"

#include "app/look.h"
#include "help/help_texts.h"

#include <QLabel>
#include <QPainter>
#include <QSvgWidget>

namespace quorvex {

namespace {

constexpr int star_size = 18;
constexpr int inset = 12;

// The card that lists the reasons.
class ReasonsPicture final : public QWidget {
public:
    explicit ReasonsPicture(QWidget* parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 150, 170), 2));
        painter.setBrush(QColor(235, 255, 255));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

}  // namespace

why_play_form::why_play_form(AppContext& context)
    : HelpScreen(context, {"why_play_form", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Why Play?"),
                           "star.svg", "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
{
    const QRect body = body_area();
    label1_ = add_text_label("Label1");

    // The card reaches down beside the OK button.
    auto* picture = new ReasonsPicture(surface());
    picture->setObjectName(QStringLiteral("Picture1"));
    // The card starts 26 below the body top, stops 14 above the window bottom and leaves 110 free
    // on the right.
    picture->setGeometry(body.left(), body.top() + 26, body.width() - 110, window_height - body.top() - 26 - 14);

    // The reasons share the card's height evenly, however many lines each takes.
    const QStringList reasons = help_text("why_play").split(QLatin1Char('\n'));
    const int text_left = inset + star_size + 8;
    const int text_width = picture->width() - text_left - inset;
    std::vector<QLabel*> labels;
    int text_height = 0;
    for (int i = 0; i < reasons.size(); ++i) {
        const QByteArray name = QStringLiteral("reason_label(%1)").arg(i).toUtf8();
        QLabel* label = make_label(picture, name.constData(), reasons[i], arial(9.75, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(text_width, label->heightForWidth(text_width));
        text_height += label->height();
        labels.push_back(label);
    }
    // The card's height, less 8 at top and at bottom and the labels' total height, is split into
    // one gap per label; for example, a 300-high card holding 200 of text in ten labels gives (300
    // - 16 - 200) / 10 = 8.
    const int gap = labels.empty() ? 0 : (picture->height() - 2 * 8 - text_height) / static_cast<int>(labels.size());
    int top = 8 + gap / 2;
    for (QLabel* label : labels) {
        label->move(text_left, top);
        auto* star = new QSvgWidget(QStringLiteral(":/pictures/star.svg"), picture);
        star->setGeometry(inset, top, star_size, star_size);
        // Half a gap above the first label and a full gap after each one centre the column; every
        // star sits level with its label's top.
        top += label->height() + gap;
    }
}

void why_play_form::load()
{
    HelpScreen::load();
    label1_->setText(tr("There are many reasons to play Quorvex!  Here are just a few:"));
}

}  // namespace quorvex
