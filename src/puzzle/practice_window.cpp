/*
 * Shows how the practice of missed problems went. Loading the window writes a summary line with
 * counts of practised turns, clean solves and problems still kept. It then lists every turn with
 * its game, numbers, and how it went the first time and in practice. The OK button closes it.
 */
#include "puzzle/practice_window.h"

#include "app/game_state.h"
#include "help/text_box.h"
#include "puzzle/missed_problems.h"
#include "records/progress.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

namespace quorvex {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QString problems_text(std::size_t count)
{
    // Exactly 1 reads "1 problem"; every other count uses the plural.
    return count == 1 ? PracticeWindow::tr("1 problem") : PracticeWindow::tr("%1 problems").arg(count);
}

QString summary_text(const MissedProblems& missed)
{
    const auto& turns = missed.turns();
    // With no turns, no practice has begun, and the text explains how to start one.
    if (turns.empty())
        return PracticeWindow::tr("No practice yet.  A problem that ends after an error, a hint or a wrong "
                                  "UNSOLVABLE can be practised again: choose \"Practise Missed Problems\" in the "
                                  "Game menu.");
    // A turn counts as practised once it has an outcome. Clean turns are the practised ones with
    // no error and no hint.
    const auto practised = static_cast<std::size_t>(
        std::count_if(turns.begin(), turns.end(), [](const MissedProblems::Turn& t) { return t.practised.has_value(); }));
    const auto clean = static_cast<std::size_t>(
        std::count_if(turns.begin(), turns.end(), [](const MissedProblems::Turn& t) { return t.clean(); }));
    // All turns practised reads "You practised 3 problems." With 2 of 3 practised it reads "You
    // practised 2 of 3 problems."
    QString text = practised == turns.size()
                       ? PracticeWindow::tr("You practised %1.  ").arg(problems_text(practised))
                       : PracticeWindow::tr("You practised %1 of %2.  ").arg(practised).arg(problems_text(turns.size()));
    if (clean > 0)
        text += PracticeWindow::tr("Well done: %1 solved with no error and no hint.  ").arg(problems_text(clean));
    // This counts every problem still kept: those missed again in practice and those not reached.
    const std::size_t left = missed.problems().size();
    if (left == 0)
        text += PracticeWindow::tr("Nothing is left to practise.");
    else
        text += PracticeWindow::tr("%1 to practise again.").arg(problems_text(left));
    return text;
}

}  // namespace

PracticeWindow::PracticeWindow(AppContext& context)
    : HelpScreen(context, {"practice_window", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Practice of Missed Problems"),
                           "star.svg", "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
{
    summary_label_ = add_text_label("summary_label");
    list_ = make_text_box(surface(), body_area(), QString(), 11);
    list_->setObjectName(QStringLiteral("practice_list"));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    add_body_part(list_, 1);
}

void PracticeWindow::load()
{
    HelpScreen::load();
    const MissedProblems& missed = state().missed_problems;
    summary_label_->setText(summary_text(missed));

    QString text;
    int number = 0;
    for (const MissedProblems::Turn& turn : missed.turns()) {
        const EndedProblem& problem = turn.problem;
        // Each turn takes two lines, numbered from 1, with the practice result shown as "not
        // reached" when the turn has no outcome.
        text += tr("%1.   %2:   %3\n        First time: %4.   Practice: %5.\n")
                    .arg(++number)
                    .arg(qs(game_title(problem.game_number)), qs(problem_text(problem)),
                         qs(how_it_went_text(problem)),
                         turn.practised ? qs(how_it_went_text(*turn.practised)) : tr("not reached"));
    }
    // Trimming drops the last line break. The list scrolls back to the top and is hidden when
    // there are no turns.
    list_->setPlainText(text.trimmed());
    list_->verticalScrollBar()->setValue(0);
    list_->setVisible(!text.isEmpty());
}

void PracticeWindow::button_clicked()
{
    // The cue plays before the window closes.
    cue(Cue::musica);
    close_by_program();
}

}  // namespace quorvex
