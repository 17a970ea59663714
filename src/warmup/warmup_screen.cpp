/*
 * Multiple_Choice_form plays the warm-up drills. The start button leads to begin_problem, which
 * deals a generated problem and shows the bottle animation. Timer1 (70 ms) drives deal_tick: each
 * square that leaves the bottle reveals the next board number, while the signs, the equals sign
 * and the "?" are queued in a PauseChain that halts the bottle until they appear. finish_deal
 * makes the choices clickable and sets active_, which lets Timer1 run the hint, the time left and
 * the time bonus. A click sets solved_ through right_choice or advanced_find, and the next Timer1
 * tick scores the problem in complete_problem. Timer2 (100 ms) blinks the start button, restores
 * the signs after each advanced find and times the game-over display. The flags animating_,
 * choices_ready_, active_ and solved_ decide which timer work runs.
 */
#include "warmup/warmup_screen.h"

#include "app/game_menu_bar.h"
#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"
#include "app/services.h"
#include "core/captions.h"
#include "puzzle/board_picture.h"
#include "puzzle/key_map.h"
#include "puzzle/press_watcher.h"
#include "puzzle/scoring.h"
#include "puzzle/start_button.h"
#include "puzzle/status_bar.h"
#include "records/game_recorder.h"
#include "warmup/chalk_board.h"
#include "warmup/choice_board.h"
#include "warmup/pause_chain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSvgWidget>

namespace quorvex {

using warmup::ChoiceBoard;
using warmup::Kind;

namespace {

constexpr int Timer1_ms = 70;
constexpr int Timer2_ms = 100;
// The gap between the queued deal steps: signs, the equals sign and the "?".
constexpr int pause_ms = 200;
constexpr double squares_stay_seconds = 0.5;  // before any square may leave the bottle
constexpr int restore_ticks = 30;             // 3 s of Timer2
// Timer2 ticks after game over at which the cheer plays, i.e. 1 s.
constexpr int cheer_tick = 10;
// Timer2 ticks, i.e. 8 s, before the game-over display is taken down.
constexpr int game_over_ticks = 80;
constexpr int blink_cycle = 8;
constexpr int blink_yellow_at = 5;
constexpr int instruction_top = 106;

const TimeBonusRule bonus_rule{22, 1.25};
// Default parameters; problems_per_game and the game-over test read from them.
const ScoringParameters ten_problems{};

const warmup::ChoiceLayout board_layout{
    {QPoint(165, 31), QPoint(350, 31), QPoint(78, 143), QPoint(180, 143), QPoint(282, 143), QPoint(384, 143),
     QPoint(486, 143)},
    QPoint(428, 49),
    QPoint(478, 31),
    QPoint(270, 50),
};

// -5, and any number not listed, gets the division title.
QString game_title(int game_number)
{
    switch (game_number) {
    case 0:
        return Multiple_Choice_form::tr("Advanced Warm-up Game");
    case -1:
        return Multiple_Choice_form::tr("Intermediate Multiple Choice Warm-up Game");
    case -2:
        return Multiple_Choice_form::tr("Basic Multiple Choice Warm-up Game - Addition");
    case -3:
        return Multiple_Choice_form::tr("Basic Multiple Choice Warm-up Game - Subtraction");
    case -4:
        return Multiple_Choice_form::tr("Basic Multiple Choice Warm-up Game - Multiplication");
    default:
        return Multiple_Choice_form::tr("Basic Multiple Choice Warm-up Game - Division");
    }
}

QString solve_instruction(int game_number)
{
    switch (game_number) {
    case -2:
        return Multiple_Choice_form::tr("Use addition to solve.");
    case -3:
        return Multiple_Choice_form::tr("Use subtraction to solve.");
    case -4:
        return Multiple_Choice_form::tr("Use multiplication to solve.");
    case -5:
        return Multiple_Choice_form::tr("Use division to solve.");
    default:
        return Multiple_Choice_form::tr("Use addition, subtraction, multiplicaton, or division  to solve.");
    }
}

// The colours of the squares in the bottle.
constexpr std::array<QRgb, warmup::BottleMotion::square_count> bottle_colours{
    0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x00ACC1, 0x1E88E5, 0x8E24AA, 0xD81B60, 0x6D4C41, 0x3949AB};

}  // namespace

Multiple_Choice_form::Multiple_Choice_form(AppContext& context)
    : Screen(context)
{
    build();
    // The tickers are created here but only started in load, and closeEvent stops them.
    Timer1_ = services().timers.make_ticker(Timer1_ms, [this] { on_Timer1(); });
    Timer2_ = services().timers.make_ticker(Timer2_ms, [this] { on_Timer2(); });
    // The pauses share the timer factory, so the deal steps run on the same event loop as the two
    // tickers.
    pauses_ = std::make_unique<warmup::PauseChain>(services().timers, pause_ms);
}

Multiple_Choice_form::~Multiple_Choice_form() = default;

// ---------------------------------------------------------------- building

void Multiple_Choice_form::build()
{
    setObjectName(QStringLiteral("Multiple_Choice_form"));
    surface_ = make_surface(this, cyan_background, game_surface_size);
    menu_bar_ = new GameMenuBar(*this, context(), MenuHost::warmup);

    status_ = std::make_unique<StatusBar>(surface_);
    chalk_board_ = new warmup::ChalkBoard(surface_);
    chalk_board_->hide();
    build_bottle(surface_);
    board_ = std::make_unique<ChoiceBoard>(surface_, board_layout);
    start_ = std::make_unique<StartButton>(surface_, QRect(20, 54, 42, 42), [this] { click_start(); });
    start_->picture()->setCursor(Qt::PointingHandCursor);

    instruction_label_ = make_label(surface_, "instruction_label", QString(), arial(12, true));
    instruction_label_->setWordWrap(false);
    instruction_label_->move(0, instruction_top);
    instruction_label_->hide();

    // The yellow frame is 4 px wider and 3 px taller than a board square.
    square_yellow_ = BoardPicture::make(surface_, BoardPicture::Kind::yellow_frame, "puzzle_square_yellow",
                                        QRect(QPoint(), board_->square(0)->size() + QSize(4, 3)));
    square_yellow_->hide();

    correct_image_ = make_picture_widget(surface_, "correct_image", "correct.svg", QRect(205, 122, 220, 110));
    correct_image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    correct_image_->hide();

    for (int i = 0; i < ChoiceBoard::square_count; ++i) {
        // The watcher's first callback frames a square in yellow, but only for a choice square
        // once the choices are dealt. The second hides the frame, and the third sends the click to
        // click_square, which warns about any other square.
        PressWatcher::watch(board_->square(i), {[this, i] {
                                                    if (i < ChoiceBoard::first_choice || !choices_ready_)
                                                        return;
                                                    // With the frame's extra size, this offset leaves 2
                                                    // px on each side, 1 px above and 2 px below the
                                                    // square.
                                                    square_yellow_->move(board_->square(i)->pos() - QPoint(2, 1));
                                                    square_yellow_->show();
                                                    square_yellow_->raise();
                                                },
                                                [this] { square_yellow_->hide(); },
                                                [this, i] { click_square(i); }});
    }
    for (Operation operation : ChoiceBoard::operations)
        PressWatcher::watch(board_->sign(operation), {nullptr, nullptr, [this] { click_sign(); }});

    // The keys click the choices, left to right, and the start button.
    auto* keys = new KeyMap(this);
    for (int k = 0; k < ChoiceBoard::square_count - ChoiceBoard::first_choice; ++k)
        keys->bind(Qt::Key_1 + k, {board_->square(ChoiceBoard::first_choice + k)}, QString::number(k + 1));
    keys->bind_start(start_->picture());
}

void Multiple_Choice_form::build_bottle(QWidget* surface)
{
    bottle_image_ = make_picture_widget(surface, "bottle_image", "warmup_bottle.svg", QRect(100, 214, 392, 186));
    bottle_image_->hide();
    const QSize size(warmup::BottleMotion::square_size, warmup::BottleMotion::square_size);
    for (int i = 0; i < warmup::BottleMotion::square_count; ++i) {
        const QColor fill(bottle_colours[static_cast<std::size_t>(i)]);
        // The squares get the digits (i * 7 + 3) % 10, so squares 0, 1 and 2 show 3, 0 and 7.
        QLabel* square = make_tile(surface, "initial_square(" + std::to_string(i) + ")",
                                   QString::number((i * 7 + 3) % 10), arial(13, true), QRect(QPoint(), size),
                                   fill.lightness() > 150 ? QColor(70, 50, 0) : colour::white, fill, 1);
        square->hide();
        initial_squares_[static_cast<std::size_t>(i)] = square;
    }
}

// ---------------------------------------------------------------- load

void Multiple_Choice_form::load()
{
    Screen::load();
    GameState& s = state();
    suggest_time_trial(s, services().dialogs);

    for (QLabel* label : {status_->total_game_score_label, status_->average_score_label, status_->score_label,
                          status_->Problem_number_label})
        label->hide();
    total_score_ = 0;
    // Each load sets the trial to 60 s, after the suggestion dialog has run.
    s.time_trial_seconds = 60;
    const QString player = QString::fromStdString(s.player_name);
    chalk_board_->set_well_done(player);
    time_used_ = 0;
    active_ = false;
    game_over_ticks_ = 0;
    game_over_shown_ = false;
    problem_count_ = 0;

    menu_bar_->sync_with_state();
    s.score_summary_shown = false;

    setWindowTitle(playing_title(game_title(s.game_number), player));
    // Every basic drill is level 1 (for example -3 + 3 = 0 is raised to 1), intermediate is level
    // 2 and advanced is level 3.
    set_status(status_->game_level_label, level_text(std::max(s.game_number + 3, 1)));

    // Nothing of a game left on the board: a game abandoned mid-deal, or the
    // last game's end, when the screen was closed.
    pauses_->cancel();
    animating_ = false;
    solved_ = false;
    restore_ticks_ = 0;
    chalk_board_->set_game_over_shown(false);
    chalk_board_->clear_slots();
    chalk_board_->hide();
    board_->clear();
    set_choices_ready(false);
    bottle_image_->hide();
    for (QLabel* square : initial_squares_)
        square->hide();
    correct_image_->hide();
    square_yellow_->hide();
    instruction_label_->hide();
    surface_->unsetCursor();
    start_->show_start();

    // Both tickers run from each load until the screen closes.
    Timer1_->start();
    Timer2_->start();
}

void Multiple_Choice_form::closeEvent(QCloseEvent* event)
{
    Screen::closeEvent(event);
    // A refused close leaves the game and its timers running.
    if (!event->isAccepted())
        return;
    // Closing abandons the game, with whatever pause was still waiting.
    Timer1_->stop();
    Timer2_->stop();
    // Cancelling keeps queued sign steps from touching the board after the screen has closed.
    pauses_->cancel();
    animating_ = false;
    active_ = false;
}

// ---------------------------------------------------------------- helpers

Kind Multiple_Choice_form::kind() const
{
    return warmup::kind_of(state().game_number);
}

bool Multiple_Choice_form::game_over() const
{
    const GameState& s = state();
    const GameModeCode mode = s.time_trial_mode ? GameModeCode::time_trial : GameModeCode::ten_problem;
    // time_used_ only grows in complete_problem, so this result changes between problems, never in
    // the middle of one.
    return game_is_over(mode, {problem_count_, time_used_, s.time_trial_seconds, 0, 0}, ten_problems);
}

void Multiple_Choice_form::show_instruction(const QString& text, bool warning)
{
    set_instruction(instruction_label_, text, warning);
    // Centres the label on the surface using its width after the new text is set.
    instruction_label_->move((game_surface_size.width() - instruction_label_->width()) / 2, instruction_top);
    instruction_label_->show();
}

void Multiple_Choice_form::set_choices_ready(bool ready)
{
    choices_ready_ = ready;
    for (int i = 0; i < ChoiceBoard::square_count; ++i) {
        QLabel* square = board_->square(i);
        if (!ready)
            square->unsetCursor();  // the hourglass of the deal shows through
        else
            square->setCursor(i < ChoiceBoard::first_choice ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    }
}

void Multiple_Choice_form::show_correct()
{
    correct_image_->show();
    correct_image_->raise();
    show_instruction(tr("Please click on next problem button."));
}

// ---------------------------------------------------------------- start

void Multiple_Choice_form::click_start()
{
    // After the last problem the start button reads "show scores", so the same click opens the
    // summary.
    if (game_over())
        open_score_summary();
    else
        begin_problem();
}

void Multiple_Choice_form::open_score_summary()
{
    cue(Cue::musica);
    if (state().time_trial_mode)
        set_status(status_->Problem_number_label, time_left_text(0));
    close_by_program();
    // A summary still open from an earlier game is loaded afresh.
    if (Screen* summary = navigator().find(ScreenId::scores); summary && summary->isVisible())
        summary->close_by_program();
    navigator().open(ScreenId::scores);
}

void Multiple_Choice_form::begin_problem()
{
    GameState& s = state();
    chalk_board_->clear_slots();
    operation_found_.fill(false);
    found_ = 0;
    restore_ticks_ = 0;
    cue(Cue::musica);
    board_->clear();

    // The count rises before the deal, so the first problem shows as number 1.
    ++problem_count_;
    if (!s.time_trial_mode) {
        set_status(status_->Problem_number_label,
                   problem_number_text(problem_count_, ten_problems.problems_per_game));
        status_->Problem_number_label->show();
    } else if (problem_count_ == 1) {
        // In a time trial the label is cleared once, and show_time_left fills it while a problem
        // is active.
        set_status(status_->Problem_number_label, {});
    }

    set_choices_ready(false);
    correct_image_->hide();
    if (kind() == Kind::basic)
        board_->place_signs_at_centre();
    start_->hide();
    set_status(status_->time_bonus, opening_time_bonus_text());
    show_instruction(solve_instruction(s.game_number));

    // The wait cursor stays until finish_deal removes it.
    surface_->setCursor(Qt::WaitCursor);
    // Each problem starts at 100 points; errors halve this, and an error-free solve adds the time
    // bonus.
    problem_score_ = 100;
    shown_score_ = 100;
    solved_ = false;
    error_made_ = false;
    hint_given_ = false;
    squares_dealt_ = 0;

    // Generation reseeds the shared generator each time it runs.
    problem_ = warmup::generate_problem(s.game_number, services().random);

    motion_.restart();
    bottle_image_->show();
    bottle_image_->raise();
    for (int i = 0; i < warmup::BottleMotion::square_count; ++i) {
        QLabel* square = initial_squares_[static_cast<std::size_t>(i)];
        // Each square starts at the place the freshly restarted motion gives it.
        const warmup::Spot place = motion_.place(i);
        square->move(place.x, place.y);
        square->show();
        square->raise();
    }
    animating_ = true;
    // Marks when the bottle appears, for the squares_stay_seconds wait in deal_tick.
    animation_start_ = services().clock.seconds();
}

// ---------------------------------------------------------------- Timer1

void Multiple_Choice_form::on_Timer1()
{
    // Every call below returns at once unless its flags allow it. complete_problem runs last, so a
    // solving click made between ticks is settled in the same tick.
    if (animating_)
        deal_tick();
    give_hint();
    show_time_left();
    update_time_bonus();
    complete_problem();
}

void Multiple_Choice_form::deal_tick()
{
    // The bottle rests while signs come out.
    if (pauses_->pending())
        return;
    motion_.step(services().random);
    // No square leaves during the first half second, whatever the motion does.
    if (services().clock.seconds() - animation_start_ >= squares_stay_seconds) {
        // At most one square leaves per tick. square_at_mouth gives a negative value when none is
        // at the mouth.
        if (const int leaving = motion_.square_at_mouth(); leaving >= 0) {
            motion_.leave(leaving);
            initial_squares_[static_cast<std::size_t>(leaving)]->hide();
            cue(Cue::pop);
            // This may queue pause steps, which freeze the bottle from the next tick through
            // pauses_->pending().
            deal_next_square();
        }
    }
    for (int i = 0; i < warmup::BottleMotion::square_count; ++i) {
        const warmup::Spot place = motion_.place(i);
        initial_squares_[static_cast<std::size_t>(i)]->move(place.x, place.y);
    }
}

void Multiple_Choice_form::deal_next_square()
{
    const int i = squares_dealt_++;
    // Slot 0 gets x1, slot 1 gets x2, and the later slots get the sorted choices in order.
    const int value = i == 0 ? problem_.x1 : i == 1 ? problem_.x2 : problem_.choices[static_cast<std::size_t>(i - 2)];
    board_->show_number(i, value);
    if (i == 0) {
        auto show_sign = [this](Operation operation) {
            // Each sign is its own step, so the four signs of the other drills come out one pause
            // apart.
            pauses_->then([this, operation] {
                board_->sign(operation)->show();
                cue(Cue::type);
            });
        };
        if (kind() == Kind::basic)
            show_sign(warmup::basic_operation(state().game_number));
        else
            for (Operation operation : ChoiceBoard::operations)
                show_sign(operation);
    } else if (i == 1) {
        // Since deal_tick holds the bottle while steps wait, the equals sign and the "?" are on
        // the board before any choice leaves.
        pauses_->then([this] {
            board_->equals()->show();
            cue(Cue::type);
        });
        pauses_->then([this] {
            board_->show_answer(QStringLiteral("?"));
            board_->answer_frame()->show();
            board_->answer()->show();
            cue(Cue::pop);
        });
    } else if (squares_dealt_ == ChoiceBoard::square_count) {
        finish_deal();
    }
}

void Multiple_Choice_form::finish_deal()
{
    animating_ = false;
    bottle_image_->hide();
    for (QLabel* square : initial_squares_)
        square->hide();
    set_choices_ready(true);
    show_instruction(solve_instruction(state().game_number));
    surface_->unsetCursor();
    set_colours(board_->answer(), target_yellow, target_magenta);
    // Problem time starts here, so the deal counts toward neither the hint, the bonus nor
    // time_used_.
    problem_start_ = services().clock.seconds();
    active_ = true;
    for (QLabel* label : {status_->score_label, status_->time_bonus, status_->average_score_label})
        label->show();
}

void Multiple_Choice_form::give_hint()
{
    const GameState& s = state();
    // An advanced game gets no hint, and the other drills get at most one per problem.
    if (!active_ || hint_given_ || kind() == Kind::advanced)
        return;
    // Whole seconds are compared. With a delay of 10, the hint comes on the first tick at 10.0 s
    // or later.
    if (whole_part(services().clock.seconds() - problem_start_) < s.hint_delay_seconds)
        return;
    // Once a problem: the beep is a nudge, not an alarm.
    hint_given_ = true;
    if (kind() == Kind::intermediate)
        beep();
    // The hint leaves only the sign of the operation that gives the answer.
    board_->show_only(warmup::operation_for(problem_, problem_.answer));
}

void Multiple_Choice_form::show_time_left()
{
    const GameState& s = state();
    if (!active_ || !s.time_trial_mode)
        return;
    set_status(status_->Problem_number_label, time_left_text(time_left(s.time_trial_seconds, time_used_,
                                                                services().clock.seconds() - problem_start_)));
    status_->Problem_number_label->show();
}

void Multiple_Choice_form::update_time_bonus()
{
    // After an error the bonus stops updating for the rest of the problem.
    if (!active_ || error_made_)
        return;
    const auto bonus = time_bonus(bonus_rule, services().clock.seconds() - problem_start_);
    // With no bonus the score shown stays as it was.
    if (!bonus)
        return;
    // Only shown_score_ carries the bonus; problem_score_ stays the base for halving.
    shown_score_ = 100 + *bonus;
    set_status(status_->time_bonus, time_bonus_text(*bonus));
    set_status(status_->score_label, score_text(shown_score_));
}

void Multiple_Choice_form::complete_problem()
{
    if (!active_ || !solved_)
        return;
    const GameState& s = state();
    active_ = false;
    // Fractions are dropped: a problem that took 7.9 s adds 7.
    time_used_ += static_cast<int>(whole_part(services().clock.seconds() - problem_start_));
    // shown_score_ holds either 100 plus the bonus or the halved score after an error.
    total_score_ += shown_score_;
    set_status(status_->average_score_label,
               s.time_trial_mode ? std::string() : average_score_text(total_score_, problem_count_));
    set_status(status_->total_game_score_label, total_score_text(total_score_));
    if (game_over())
        end_game();
    else
        start_->show(tr("Next Problem"));
}

void Multiple_Choice_form::end_game()
{
    const GameState& s = state();
    start_->show(tr("show scores"));
    show_instruction(tr("Now click on the show scores button to see your results."));
    chalk_board_->show();
    chalk_board_->set_game_over_shown(true);
    game_over_shown_ = true;
    game_over_ticks_ = 0;
    // Records the game once, when the last problem is completed.
    record_finished_game(state(), services(), {s.game_number, s.time_trial_mode, total_score_});
}

// ---------------------------------------------------------------- Timer2

void Multiple_Choice_form::on_Timer2()
{
    start_->blink(blink_cycle, blink_yellow_at);

    // A countdown started by advanced_find. Zero means idle, and only the tick that brings it to
    // zero restores the signs, 3 s after a find.
    if (restore_ticks_ > 0 && --restore_ticks_ == 0)
        restore_open_signs();

    if (game_over_shown_) {
        ++game_over_ticks_;
        if (game_over_ticks_ == cheer_tick)
            cue(Cue::cheer);
        // After 8 s an advanced game keeps its chalk board of answers but drops the game-over
        // display. An intermediate game hides the board, and a basic game leaves it as it is.
        if (game_over_ticks_ == game_over_ticks) {
            game_over_shown_ = false;
            if (kind() == Kind::advanced)
                chalk_board_->set_game_over_shown(false);
            else if (kind() == Kind::intermediate)
                chalk_board_->hide();
        }
    }
}

void Multiple_Choice_form::restore_open_signs()
{
    // The operations already written on the board are done with.
    for (std::size_t k = 0; k < 4; ++k) {
        const Operation operation = ChoiceBoard::operations[k];
        QSvgWidget* sign = board_->sign(operation);
        sign->move(board_->grid_place(operation));
        sign->setVisible(!operation_found_[static_cast<std::size_t>(operation) - 1]);
    }
    board_->show_answer(QStringLiteral("?"));
}

// ---------------------------------------------------------------- clicks

void Multiple_Choice_form::click_square(int i)
{
    square_yellow_->hide();
    // An operand square and a click during the deal get different warnings.
    if (i < ChoiceBoard::first_choice || !choices_ready_) {
        beep();
        show_instruction(i < ChoiceBoard::first_choice ? tr("Please click one of the five purple squares.")
                                                       : tr("Please wait until all choices are visible."),
                         true);
        return;
    }
    cue(Cue::musica);
    // The clicked slot is read from the sorted choices, which match the order of the squares on
    // the board.
    const int value = problem_.choices[static_cast<std::size_t>(i - ChoiceBoard::first_choice)];
    if (kind() == Kind::advanced) {
        // In an advanced game any of the four results counts, whichever operation gives it.
        if (warmup::is_result(problem_, value))
            advanced_find(i);
        else
            wrong_choice(i);
    } else if (value == problem_.answer) {
        right_choice(i);
    } else {
        wrong_choice(i);
    }
}

void Multiple_Choice_form::click_sign()
{
    beep();
    show_instruction(tr("Please click on one of the purple squares."), true);
}

void Multiple_Choice_form::wrong_choice(int i)
{
    // Each wrong click halves the score again and drops the bonus. shown_score_ follows, so
    // complete_problem adds the reduced score.
    problem_score_ = halve_points(problem_score_);
    shown_score_ = problem_score_;
    set_status(status_->time_bonus, forfeited_time_bonus_text());
    set_status(status_->score_label, score_text(problem_score_));
    error_made_ = true;
    cue(Cue::m_error);
    board_->show_cross(i);
}

void Multiple_Choice_form::right_choice(int i)
{
    status_->total_game_score_label->show();
    solved_ = true;
    show_correct();
    // Hiding every choice leaves only the answer and its sign.
    for (int choice = ChoiceBoard::first_choice; choice < ChoiceBoard::square_count; ++choice)
        board_->hide_square(choice);
    const int value = problem_.choices[static_cast<std::size_t>(i - ChoiceBoard::first_choice)];
    board_->show_answer(QString::number(value));
    board_->show_only(warmup::operation_for(problem_, value));
    cue(Cue::tada);
}

void Multiple_Choice_form::advanced_find(int i)
{
    const int value = problem_.choices[static_cast<std::size_t>(i - ChoiceBoard::first_choice)];
    // found_ counts the finds and also numbers the chalk board line that is written.
    ++found_;
    show_instruction(tr("CORRECT !!! Now click on another solution."));
    board_->hide_square(i);
    board_->show_answer(QString::number(value));
    if (found_ == 1)
        chalk_board_->show();
    const Operation operation = warmup::operation_for(problem_, value);
    chalk_board_->write(found_, problem_.x1, operation, problem_.x2, value);
    board_->show_only(operation);
    operation_found_[static_cast<std::size_t>(operation) - 1] = true;
    if (operation == Operation::times && problem_.x2 == 1) {
        // x times 1 is also x divided by 1.
        chalk_board_->write(4, problem_.x1, Operation::divides, problem_.x2, value);
        // Marking divide as well keeps restore_open_signs from bringing its sign back. x appears
        // once in distinct_results, so found_ can still reach its size.
        operation_found_[static_cast<std::size_t>(Operation::divides) - 1] = true;
    }
    // While results remain, the board returns to all open signs after the restore countdown.
    if (found_ < static_cast<int>(problem_.distinct_results.size())) {
        cue(Cue::tada);
        restore_ticks_ = restore_ticks;
        return;
    }
    solved_ = true;
    restore_ticks_ = 0;  // the finished problem keeps its last sign
    status_->total_game_score_label->show();
    show_correct();
    // Picks one of six praise cues at random.
    cue(praise_cues()[static_cast<std::size_t>(draw(services().random, 6) - 1)]);
    for (int choice = ChoiceBoard::first_choice; choice < ChoiceBoard::square_count; ++choice)
        board_->hide_square(choice);
}

}  // namespace quorvex
