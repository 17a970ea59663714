/*
 * Runs the warm-up tutorial as a timed script. A 100 ms ticker calls on_Timer1, whose
 * start_counter_ brings up the player text and Continue; once Continue is clicked, sample_counter_
 * walks sample_step through building the sample 5 and 3, its signs and five choices. The
 * intermediate sample ends at the first click on 15 or at Show me the answer. The advanced one
 * needs 2, 8 and 15 all framed, by clicks through find or by reveal, and how many are framed sets
 * the First, Next or Finally wording. framed_, notice_shown_ and correct_shown_ carry that
 * progress between handlers, load resets them on every opening, and Play!!! and Skip both end in
 * play.
 */
#include "warmup/warmup_tutorial.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigation.h"
#include "app/navigator.h"
#include "app/services.h"
#include "puzzle/board_picture.h"
#include "puzzle/press_watcher.h"
#include "warmup/choice_board.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

namespace quorvex {

using warmup::ChoiceBoard;

namespace {

// Size of the drawing surface; full-width labels subtract a margin from it on each side, e.g. the
// heading at x 6 is 632 - 12 wide.
constexpr int surface_width = 632;
constexpr int surface_height = 480;
// Length of one script tick; every counter value below counts these ticks, so 39 is about 3.9 s
// after load and 154 about 15.4 s after Continue.
constexpr int Timer1_ms = 100;
// A found answer brings "Show me the answer." back when the sample counter
// climbs from here to 154 again.
constexpr int counter_after_a_find = 76;

// Placement handed to ChoiceBoard; as sample_step fills them, squares 0 and 1 carry the numbers 5
// and 3 and squares 2 to 6 the five choices.
const warmup::ChoiceLayout board_layout{
    {QPoint(150, 147), QPoint(334, 147), QPoint(78, 262), QPoint(180, 262), QPoint(282, 262), QPoint(384, 262),
     QPoint(486, 262)},
    QPoint(413, 165),
    QPoint(463, 147),
    QPoint(254, 165),
};

// Values for choice squares 2 to 6 in order; 15 lands on square 5, which is why
// answers[fifteen].choice is 5 in either mode.
constexpr std::array<int, 5> intermediate_choices{1, 3, 4, 15, 20};
// Here 2 lands on square 2 and 8 on square 4, the squares the answers table names for 5 - 3 and 5
// + 3.
constexpr std::array<int, 5> advanced_choices{2, 3, 8, 15, 20};

// The advanced sample's answers: the choice that shows each, its value and
// its operation.
struct SampleAnswer {
    int choice;
    int value;
    Operation operation;
    // Only the subtraction entry has a First sentence; the others are null, and reveal then falls
    // back to next.
    const char* first;
    const char* next;
    const char* finally;
};
// Indexed by Answer, so the entries must stay in the order two, eight, fifteen. QT_TRANSLATE_NOOP
// only marks the sentences under the class's context, and reveal translates the chosen one with tr
// at run time.
constexpr std::array<SampleAnswer, 3> answers{{
    {2, 2, Operation::minus, QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "First, using subtraction, you get 5 - 3 = 2."),
     QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "Next, using subtraction, you get 5 - 3 = 2."), QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "Finally, using subtraction, you get 5 - 3 = 2.")},
    {4, 8, Operation::plus, nullptr, QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "Next, using addition, you get 5 + 3 = 8."),
     QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "Finally, using addition, you get 5 + 3 = 8.")},
    {5, 15, Operation::times, nullptr, QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "Next, using multiplication, you get 5 x 3 = 15."),
     QT_TRANSLATE_NOOP("quorvex::multple_choice_instructions_form", "Finally, using multiplication, you get 5 x 3 = 15.")},
}};

// Creates a label at a fixed place, hidden, so only the script decides when it appears.
QLabel* text_label(QWidget* parent, const char* name, const QString& text, const QFont& font, QRect place)
{
    QLabel* label = make_label(parent, name, text, font);
    label->setGeometry(place);
    label->hide();
    return label;
}

// Same for buttons, all with the arial(11, true) font.
QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect place)
{
    QPushButton* b = make_button(parent, name, text, arial(11, true));
    b->setGeometry(place);
    b->hide();
    return b;
}

}  // namespace

// keeper_ is handed this screen; load calls its remember each time the screen opens.
multple_choice_instructions_form::multple_choice_instructions_form(AppContext& context)
    : Screen(context)
    , keeper_(new OwnGameKeeper(context, *this))
{
    build();
    // Made after build because on_Timer1 touches widgets that build creates; load starts it.
    Timer1_ = services().timers.make_ticker(Timer1_ms, [this] { on_Timer1(); });
}

multple_choice_instructions_form::~multple_choice_instructions_form() = default;

void multple_choice_instructions_form::build()
{
    setObjectName(QStringLiteral("multple_choice_instructions_form"));
    setWindowTitle(tr("Quorvex"));
    QWidget* surface = make_surface(this, cyan_background, surface_width, surface_height);

    instructions_label_ = text_label(surface, "instructions_label", QString(), arial(15, true, true),
                                     QRect(6, 8, surface_width - 12, 30));
    instructions_label_->setWordWrap(false);
    instructions_label_->setAlignment(Qt::AlignCenter);
    set_text_colour(instructions_label_, heading_blue);
    instructions_for_player_ = text_label(surface, "instructions_for_player", QString(), arial(12, true),
                                          QRect(30, 42, surface_width - 60, 84));
    instructions_for_player_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ok_button_ = button(surface, "ok_button", tr("Continue"), QRect(382, 436, 110, 34));
    error_label_ = text_label(surface, "error_label", tr("Please click on one of the purple squares."),
                              arial(12, true), QRect(20, 448, 350, 24));
    set_text_colour(error_label_, QColor(200, 0, 0));
    sample_problem_label_ = text_label(surface, "sample_problem_label", tr("Sample Problem"),
                                       arial(14, true, true), QRect(8, 150, 135, 60));
    set_text_colour(sample_problem_label_, heading_blue);

    board_ = std::make_unique<ChoiceBoard>(surface, board_layout);
    // The result starts as a question mark until finish_intermediate or show_on_problem writes the
    // found value.
    board_->show_answer(QStringLiteral("?"));

    possible_solutions_label_ = text_label(surface, "possible_solutions_label",
                                           tr("Possible Solutions to Choose From"), arial(12, true),
                                           QRect(20, 225, 400, 22));
    // One yellow frame per Answer around the square that shows it: the square widened 7 px on each
    // side, 15 above and 8 below. lower() keeps the frame beneath the squares, which load raises,
    // so it rings the square without covering it.
    for (std::size_t k = 0; k < yellow_cover_.size(); ++k) {
        const QRect square = board_->square(answers[k].choice)->geometry();
        auto* cover = BoardPicture::make(surface, BoardPicture::Kind::yellow_frame,
                                         "yellow_cover(" + std::to_string(k) + ")", square.adjusted(-7, -15, 7, 8));
        cover->lower();
        cover->hide();
        yellow_cover_[k] = cover;
    }

    solution_label_ = text_label(surface, "solution_label", QString(), arial(12, true), QRect(20, 352, 430, 48));
    answer_button_ = button(surface, "answer_button", tr("Show me the answer."), QRect(456, 356, 166, 34));
    second_ok_button_ = button(surface, "second_ok_button", tr("OK"), QRect(456, 398, 80, 34));
    notice_label_ = text_label(surface, "notice_label",
                               tr("Note:  You would have to click on ALL of the solutions to answer the "
                                              "problem correctly."),
                               arial(12, true), QRect(20, 400, 420, 48));
    set_text_colour(notice_label_, QColor(160, 0, 0));
    correct_image_ = make_picture_widget(surface, "correct_image", "correct.svg", QRect(30, 350, 220, 110));
    correct_image_->hide();
    // Play!!! shares Continue's place; Continue is hidden when the sample starts, long before
    // Play!!! can show.
    play_button_ = button(surface, "play_button", tr("Play!!!"), QRect(382, 436, 110, 34));
    skip_ommand_ = button(surface, "skip_ommand", tr("Skip"), QRect(506, 436, 110, 34));

    connect(ok_button_, &QPushButton::clicked, this, &multple_choice_instructions_form::click_continue);
    connect(answer_button_, &QPushButton::clicked, this, &multple_choice_instructions_form::show_me_the_answer);
    connect(second_ok_button_, &QPushButton::clicked, this, &multple_choice_instructions_form::click_ok);
    connect(play_button_, &QPushButton::clicked, this, &multple_choice_instructions_form::play);
    // Skip and Play!!! run the same handler.
    connect(skip_ommand_, &QPushButton::clicked, this, &multple_choice_instructions_form::play);
    // Only squares from first_choice up to square_count answer clicks, each passing its own index.
    for (int i = ChoiceBoard::first_choice; i < ChoiceBoard::square_count; ++i)
        PressWatcher::watch(board_->square(i), {nullptr, nullptr, [this, i] { click_choice(i); }});
    // A click on any operation sign only beeps and shows the error line.
    for (Operation operation : ChoiceBoard::operations)
        PressWatcher::watch(board_->sign(operation), {nullptr, nullptr, [this] { click_sign(); }});
}

bool multple_choice_instructions_form::advanced() const
{
    // Any other game_number, such as -1, runs the intermediate script.
    return state().game_number == 0;
}

void multple_choice_instructions_form::load()
{
    Screen::load();
    keeper_->remember();
    // The screen object is reused, so every counter and flag the script reads is reset before the
    // timer restarts.
    start_counter_ = 0;
    sample_counter_ = 0;
    sample_running_ = false;
    framed_.fill(false);
    notice_shown_ = false;
    correct_shown_ = false;

    // Only the heading and Skip until the script shows the rest.
    for (QWidget* element : std::initializer_list<QWidget*>{
             instructions_for_player_, ok_button_, sample_problem_label_, possible_solutions_label_, solution_label_,
             answer_button_, second_ok_button_, notice_label_, correct_image_, play_button_, error_label_})
        element->hide();
    for (BoardPicture* cover : yellow_cover_)
        cover->hide();
    // clear() empties the previous run's board; the squares are then raised above the yellow
    // frames lowered in build.
    board_->clear();
    for (int i = ChoiceBoard::first_choice; i < ChoiceBoard::square_count; ++i) {
        board_->square(i)->setCursor(Qt::PointingHandCursor);
        board_->square(i)->raise();
    }

    if (advanced()) {
        instructions_label_->setText(tr("Advanced Multiple Choice Warm-up Game Instructions"));
        instructions_for_player_->setText(
            tr("In this game, you use addition, subtraction, multiplication, or division to solve "
                           "problems.  There will be more than one solution and you must click on ALL sollutions to "
                           "answer the problem correctly.  For a sample problem, click continue."));
    } else {
        instructions_label_->setText(tr("Intermediate Multiple Choice Warm-up Game Instructions "));
        instructions_for_player_->setText(
            tr("In this game, you use addition, subtraction, multiplication, or division to solve "
                           "problems.  Once you know the answer, click on the corresponding purple square.  Click the "
                           "continue button to see a sample problem."));
    }
    cue(Cue::laserppt);
    instructions_label_->show();
    skip_ommand_->show();
    // Ticking starts last; with start_counter_ at 0 the player text follows nine ticks later and
    // Continue thirty ticks after that.
    Timer1_->start();
}

void multple_choice_instructions_form::closeEvent(QCloseEvent* event)
{
    Screen::closeEvent(event);
    // The timer stops only when the close goes through; an ignored close leaves the script
    // running.
    if (event->isAccepted())
        Timer1_->stop();
}

// ---------------------------------------------------------------- script

void multple_choice_instructions_form::on_Timer1()
{
    // start_counter_ keeps counting after 39, but only these two values act.
    if (start_counter_ == 9) {
        cue(Cue::laserppt);
        instructions_for_player_->show();
    } else if (start_counter_ == 39) {
        cue(Cue::laserppt);
        ok_button_->show();
    }
    ++start_counter_;
    // The value passed is the one before the increment, so the first tick after Continue runs step
    // 0.
    if (sample_running_)
        sample_step(sample_counter_++);
}

void multple_choice_instructions_form::sample_step(int counter)
{
    const auto& choices = advanced() ? advanced_choices : intermediate_choices;
    // Each case fires once as the counter passes it and values in between do nothing; past 154
    // nothing happens until find sets the counter back.
    switch (counter) {
    case 14:
        cue(Cue::laserppt);
        sample_problem_label_->show();
        return;
    case 29:
        cue(Cue::pop);
        board_->show_number(0, 5);
        return;
    case 31:
    case 32:
    case 33:
    case 34:
        cue(Cue::type);
        // 31 to 34 show operations[0] to operations[3], one per tick.
        board_->sign(ChoiceBoard::operations[static_cast<std::size_t>(counter - 31)])->show();
        return;
    case 36:
        cue(Cue::pop);
        board_->show_number(1, 3);
        return;
    case 38:
        cue(Cue::type);
        board_->equals()->show();
        return;
    case 40:
        cue(Cue::pop);
        board_->answer_frame()->show();
        board_->answer()->show();
        return;
    case 55:
        cue(Cue::laserppt);
        possible_solutions_label_->show();
        return;
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
        cue(Cue::pop);
        // 60 to 64 fill squares 2 to 6 with choices[0] to choices[4]; e.g. 63 puts choices[3], 15,
        // on square 5.
        board_->show_number(counter - 58, choices[static_cast<std::size_t>(counter - 60)]);
        return;
    case 74:
        cue(Cue::laserppt);
        solution_label_->setText(advanced() ? tr("Do you see a solution?  If you do, click on it.")
                                            : tr("Do you see the solution?  If you do, click on it."));
        solution_label_->show();
        return;
    case 154:
        // Once the sample is finished, the prompt and Show me the answer stay away even though the
        // counter still reaches 154.
        if (finished())
            return;
        cue(Cue::laserppt);
        solution_label_->setText(tr("Solution"));
        solution_label_->show();
        answer_button_->show();
        return;
    default:
        return;
    }
}

// The sample is over once the correct picture shows, or once every advanced
// answer is framed and only OK and the note remain.
bool multple_choice_instructions_form::finished() const
{
    return correct_shown_ || (advanced() && all_framed());
}

// ---------------------------------------------------------------- buttons

void multple_choice_instructions_form::click_continue()
{
    cue(Cue::musica);
    // Turns on the sample steps in on_Timer1, restarting them from the first.
    sample_running_ = true;
    ok_button_->hide();
    sample_counter_ = 0;
}

void multple_choice_instructions_form::click_sign()
{
    beep();
    error_label_->show();
}

void multple_choice_instructions_form::click_choice(int i)
{
    error_label_->hide();
    if (!advanced()) {
        // Only square 5, showing 15 = 5 x 3, is right here; any other square gets a cross and the
        // sample goes on.
        if (i == answers[fifteen].choice) {
            cue(Cue::tada);
            finish_intermediate();
        } else {
            cue(Cue::m_error);
            board_->show_cross(i);
        }
        return;
    }
    // Every advanced click first plays the error cue and draws a cross; if the square holds 2, 8
    // or 15, find then plays tada and hides that cross.
    cue(Cue::m_error);
    board_->show_cross(i);
    for (Answer answer : {two, eight, fifteen})
        if (answers[answer].choice == i)
            find(answer);
}

void multple_choice_instructions_form::finish_intermediate()
{
    // correct_shown_ makes finished() true, so the prompt at 154 no longer appears.
    correct_shown_ = true;
    correct_image_->show();
    board_->show_only(Operation::times);
    board_->show_answer(QStringLiteral("15"));
    solution_label_->hide();
    answer_button_->hide();
    play_button_->show();
    // Marking 15 framed shows its yellow frame around the right square.
    framed_[fifteen] = true;
    yellow_cover_[fifteen]->show();
}

void multple_choice_instructions_form::find(Answer answer)
{
    cue(Cue::tada);
    board_->cross(answers[answer].choice)->hide();
    show_on_problem(answer);
    answer_button_->hide();
    // From 76 the counter reaches 154 again 78 ticks later, bringing back Solution and Show me the
    // answer unless the sample has finished by then.
    sample_counter_ = counter_after_a_find;
    solution_label_->setText(tr("Now Click On The Next Correct Solution."));
    solution_label_->show();
    // After the last find the OK button and the note show together and notice_shown_ is set, so a
    // single OK press ends the sample.
    if (all_framed()) {
        solution_label_->hide();
        answer_button_->hide();
        second_ok_button_->show();
        set_notice_shown(true);
    }
}

void multple_choice_instructions_form::show_on_problem(Answer answer)
{
    framed_[answer] = true;
    yellow_cover_[answer]->show();
    // Only the answer's operation sign stays, and the answer box shows its value, e.g. minus and 2
    // for two.
    board_->show_only(answers[answer].operation);
    board_->show_answer(QString::number(answers[answer].value));
}

void multple_choice_instructions_form::reveal(Answer answer)
{
    const int before = framed_count();
    const SampleAnswer& shown = answers[answer];
    // The wording follows how many frames were already up. reveal(two) with none framed says
    // First; reveal(eight) at one framed says Next; reveal(fifteen) at two says Finally.
    const char* sentence = before == 0 && shown.first ? shown.first : before == 2 ? shown.finally : shown.next;
    cue(Cue::laserppt);
    answer_button_->hide();
    show_on_problem(answer);
    solution_label_->setText(tr(sentence));
    solution_label_->show();
    second_ok_button_->show();
}

void multple_choice_instructions_form::set_notice_shown(bool shown)
{
    notice_shown_ = shown;
    notice_label_->setVisible(shown);
}

bool multple_choice_instructions_form::framed(Answer answer) const
{
    return framed_[answer];
}

int multple_choice_instructions_form::framed_count() const
{
    return static_cast<int>(framed(two)) + static_cast<int>(framed(eight)) + static_cast<int>(framed(fifteen));
}

void multple_choice_instructions_form::show_me_the_answer()
{
    // In the intermediate sample the answer button ends the sample exactly as a correct click
    // does.
    if (!advanced()) {
        cue(Cue::tada);
        finish_intermediate();
        return;
    }
    // Reveals the first unframed answer in the order two, eight, fifteen; with all framed it does
    // nothing.
    for (Answer answer : {two, eight, fifteen})
        if (!framed(answer)) {
            reveal(answer);
            return;
        }
}

void multple_choice_instructions_form::click_ok()
{
    cue(Cue::musica);
    // Until all three are framed, OK reveals the next unframed one, trying eight, fifteen, then
    // two.
    if (!all_framed()) {
        for (Answer answer : {eight, fifteen, two})
            if (!framed(answer)) {
                reveal(answer);
                return;
            }
    }
    // With all framed, OK takes two presses: the first shows the note and hides the solution line,
    // the second shows the correct picture and Play!!!. A find that framed the last answer has
    // already shown the note, so only the second press remains.
    if (notice_shown_) {
        cue(Cue::tada);
        play_button_->show();
        correct_shown_ = true;
        correct_image_->show();
        set_notice_shown(false);
        second_ok_button_->hide();
    } else {
        cue(Cue::laserppt);
        set_notice_shown(true);
        solution_label_->hide();
    }
}

void multple_choice_instructions_form::play()
{
    cue(Cue::musica);
    // Resets the problem count so the warm-up starts at its first problem; this screen closes
    // before the warm-up opens.
    state().problem_number = 0;
    close_by_program();
    navigator().open(ScreenId::warmup);
}

}  // namespace quorvex
