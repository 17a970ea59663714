/*
 * Fills a help screen with every solution of the last problem that ended, or with the reasons
 * there is none. The constructor builds a row of five number squares and a target square, a
 * summary label and a scrolling text box, then hides everything but a waiting message.
 * show_problem stores the problem, shows only as many squares as it has numbers, and asks
 * find_solutions for the ways. When that list is empty it uses explain_no_solution and
 * explanation_lines instead. The OK button plays a cue and closes the screen.
 */
#include "puzzle/solutions_window.h"

#include "app/look.h"
#include "help/text_box.h"
#include "puzzle/solution_finder.h"
#include "records/progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace quorvex {

namespace {

// The number of squares built; show_problem loops over these squares only, so a problem with more
// numbers would show just its first five.
constexpr int most_numbers = 5;
constexpr QSize square_size(44, 40);

QLabel* make_square(QWidget* parent, const QString& name, const QColor& text, const QColor& background)
{
    // make_label takes a C string for the object name, so the name passes through UTF-8. The text
    // stays empty until show_problem sets it.
    QLabel* square = make_label(parent, name.toUtf8().constData(), QString(), arial(16, true));
    square->setWordWrap(false);
    square->setAlignment(Qt::AlignCenter);
    square->setFixedSize(square_size);
    set_colours(square, text, background);
    return square;
}

QString ways_text(std::size_t count, int target)
{
    // Only counts of one or more reach this function, since show_problem takes the no-solution
    // branch when the list is empty.
    if (count == 1)
        return SolutionsWindow::tr("1 way to reach %1:").arg(target);
    return SolutionsWindow::tr("%1 ways to reach %2:").arg(count).arg(target);
}

}  // namespace

SolutionsWindow::SolutionsWindow(AppContext& context)
    : HelpScreen(context, {"solutions_window", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Solutions of the Last Problem"),
                           "bulb.svg", "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
{
    game_label_ = add_sub_heading("game_label", QString());

    auto* row = new QWidget(surface());
    row->setObjectName(QStringLiteral("problem_row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(8);
    for (int i = 0; i < most_numbers; ++i) {
        QLabel* square = make_square(row, QStringLiteral("number_square(%1)").arg(i), digit_blue, square_green);
        layout->addWidget(square);
        number_squares_.push_back(square);
    }
    layout->addSpacing(12);
    target_caption_ = make_label(row, "target_caption", tr("Target"), arial(11, true));
    target_caption_->setWordWrap(false);
    layout->addWidget(target_caption_);
    target_square_ = make_square(row, QStringLiteral("target_square"), target_yellow, target_magenta);
    layout->addWidget(target_square_);
    layout->addStretch(1);
    add_body_part(row);

    summary_label_ = add_text_label("summary_label");
    list_ = make_text_box(surface(), body_area(), QString(), 11);
    list_->setObjectName(QStringLiteral("solutions_list"));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    add_body_part(list_, 1);

    // Nothing has ended yet, so only the waiting message shows until show_problem reveals the
    // squares and the list.
    for (QLabel* square : number_squares_)
        square->hide();
    target_caption_->hide();
    target_square_->hide();
    list_->hide();
    summary_label_->setText(tr("No problem has ended yet. Finish one, then look here again."));
}

void SolutionsWindow::show_problem(const EndedProblem& problem)
{
    problem_ = problem;
    game_label_->setText(QString::fromStdString(game_title(problem.game_number)));
    // With three numbers, squares 0 to 2 show them and squares 3 and 4 are hidden, so a shorter
    // problem after a longer one leaves no stale digits.
    for (std::size_t i = 0; i < number_squares_.size(); ++i) {
        const bool used = i < problem.numbers.size();
        number_squares_[i]->setVisible(used);
        if (used)
            number_squares_[i]->setText(QString::number(problem.numbers[i]));
    }
    target_caption_->show();
    target_square_->show();
    target_square_->setText(QString::number(problem.target));

    QString text;
    const std::vector<Way> ways = find_solutions(problem.numbers, problem.target);
    // Each explanation sentence is followed by a blank line; the newlines left after the last one
    // are cut by trimmed below.
    if (ways.empty()) {
        summary_label_->setText(tr("There is no way to reach %1. Here is why:").arg(problem.target));
        for (const std::string& line :
             explanation_lines(problem.target, explain_no_solution(problem.numbers, problem.target)))
            text += QString::fromStdString(line) + QStringLiteral("\n\n");
    } else {
        summary_label_->setText(ways_text(ways.size(), problem.target));
        // Each solution as one sum, and below it the steps as the board takes them.
        int number = 0;
        // Each entry is a number, three spaces and the sum, then an eight-space indented line of
        // steps, e.g. "1.   (3 + 4) + 12 = 19". The two-argument arg fills %2 and %3 in one pass.
        for (const Way& way : ways)
            text += QStringLiteral("%1.   %2\n        %3\n")
                        .arg(++number)
                        .arg(QString::fromStdString(expression_text(way)), QString::fromStdString(way_text(way)));
    }
    // The list goes back to the top, so a long list from an earlier problem does not open partway
    // down.
    list_->setPlainText(text.trimmed());
    list_->verticalScrollBar()->setValue(0);
    list_->show();
}

void SolutionsWindow::button_clicked()
{
    // The cue plays before the screen closes.
    cue(Cue::musica);
    close_by_program();
}

}  // namespace quorvex
