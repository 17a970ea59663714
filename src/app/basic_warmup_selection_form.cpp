/*
 * Builds a fixed-size window with a question and four stacked operation buttons. A click stores
 * the chosen operation in the shared state as a negative game number, closes this window and opens
 * the warm-up screen.
 */
#include "app/basic_warmup_selection_form.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"

#include <QLabel>
#include <QPushButton>

namespace quorvex {

namespace {

constexpr int window_width = 420;
constexpr int window_height = 300;

}  // namespace

basic_warmup_selection_form::basic_warmup_selection_form(AppContext& context)
    : Screen(context)
{
    setObjectName(QStringLiteral("basic_warmup_selection_form"));
    setWindowTitle(tr("Select Operation For Basic Warm-up Game"));
    QWidget* surface = make_surface(this, grey_background, window_width, window_height);

    QLabel* question = make_label(surface, "question_label",
                                  tr("Which Operation Would You Like To Practice?"), arial(13, true));
    question->setAlignment(Qt::AlignCenter);
    question->setGeometry(20, 16, window_width - 40, 50);

    const QString operations[] = {tr("Addition"), tr("Subtraction"), tr("Multiplication"), tr("Division")};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = QStringLiteral("operation_button(%1)").arg(i).toUtf8();
        QPushButton* button = make_button(surface, name.constData(), operations[i], arial(12, true));
        // Buttons are centred: x is (420 - 200) / 2 = 110, and their tops fall at 80, 132, 184 and
        // 236, so the last one ends at 276, inside the 300-high window.
        button->setGeometry((window_width - 200) / 2, 80 + i * 52, 200, 40);
        connect(button, &QPushButton::clicked, this, [this, i] { operation_clicked(i); });
    }
    setFixedSize(window_width, window_height);
}

void basic_warmup_selection_form::operation_clicked(int index)
{
    cue(Cue::musica);
    // Index 0 to 3 becomes game number -2 to -5, the same numbers the menu bar's basic warm-up
    // items set, leaving -1 and 0 for the intermediate and advanced warm-ups.
    state().game_number = -index - 2;
    // The window closes itself before the warm-up opens.
    close_by_program();
    navigator().open(ScreenId::warmup);
}

}  // namespace quorvex
