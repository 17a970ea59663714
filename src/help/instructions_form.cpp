/*
 * Runs the puzzle tutorial: every widget is built once and hidden, and four tick scripts, all
 * advanced by one 100 ms ticker, reveal them with sounds. start_ runs on each load and shows the
 * description and Continue; Continue starts sample_, which sets out the sample 4 3 5 = 6 and the
 * solution text. The step buttons start step_one_ and step_two_, which draw lines from used
 * numbers down to the step rows. Play or Skip marks the tutorial seen, closes the screen and opens
 * the first three-number game.
 */
#include "help/instructions_form.h"

#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/look.h"
#include "app/navigator.h"
#include "app/services.h"
#include "help/help_texts.h"
#include "puzzle/board_picture.h"

#include <QLabel>
#include <QPushButton>

namespace quorvex {

namespace {

// Every position in build is measured against this fixed window size.
constexpr int window_width = 700;
constexpr int window_height = 510;

// Red marks the numbers step one uses, magenta those of step two, and grey the frame of a used
// number.
const QColor magenta(255, 0, 255);
const QColor red(255, 0, 0);
const QColor grey(128, 128, 128);
// A number that a step has used.
const QColor used_cyan(0, 220, 220);
const QColor panel_blue(176, 224, 255);

// Sample row, and the two step rows inside their panels.
constexpr int sample_top = 140;
constexpr int step_one_top = 258;
constexpr int step_two_top = 380;

// An operator sign in a fixed 26 × 52 box with its text centred.
QLabel* sign(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    QLabel* label = make_label(parent, name, text, arial(28, true));
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignCenter);
    set_text_colour(label, digit_blue);
    label->setGeometry(QRect(place, QSize(26, 52)));
    return label;
}

// A title sized to its text by adjustSize, so a caller that places it by its width must measure
// after this call.
QLabel* step_title(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    QLabel* label = make_label(parent, name, text, arial(12, true, true));
    label->setWordWrap(false);
    set_text_colour(label, heading_blue);
    label->move(place);
    label->adjustSize();
    return label;
}

}  // namespace

// With a 100 ms ticker each script counter step is a tenth of a second: start_ shows Continue
// about 3.9 s after load.
instructions_form::instructions_form(AppContext& context)
    : Screen(context)
    , timer2_(context.services.timers.make_ticker(100, [this] { tick(); }))
{
    setObjectName(QStringLiteral("instructions_form"));
    setWindowTitle(tr("Quorvex"));
    // Widgets are built before the scripts, whose actions capture their pointers.
    build();
    build_scripts();
    setFixedSize(window_width, window_height);
}

instructions_form::~instructions_form() = default;

void instructions_form::build()
{
    surface_ = make_surface(this, cyan_background, window_width, window_height);
    QWidget* s = surface_;

    instructions_label_ = make_label(s, "instructions_label", tr("Puzzle Game Instructions "),
                                     arial(18, true, true));
    instructions_label_->setWordWrap(false);
    set_text_colour(instructions_label_, heading_blue);
    instructions_label_->setGeometry(20, 10, 400, 36);

    instructions_description_ =
        make_label(s, "instructions_description", help_text("tutorial_description"), arial(11, true));
    instructions_description_->setGeometry(20, 48, window_width - 40, 46);

    ok_button_ = make_button(s, "ok_button", tr("Continue"), arial(11, true));
    ok_button_->setGeometry(window_width - 20 - 120, 100, 120, 34);

    // The font changes after step_title sized the label, so adjustSize runs again for the larger
    // text.
    sample_problem_label_ = step_title(s, "sample_problem_label", tr("Sample Problem"), QPoint(24, 104));
    sample_problem_label_->setFont(arial(13, true, true));
    sample_problem_label_->adjustSize();

    // Panels first, so the lines and squares lie on top of them. The step
    // titles stand at the right, clear of the lines that come in from the left.
    auto panel = [s](const char* name, const QRect& place) {
        auto* made = new BoardPicture(BoardPicture::Kind::panel, s);
        made->setObjectName(QString::fromUtf8(name));
        made->set_colour(panel_blue);
        made->setGeometry(place);
        return made;
    };
    first_step_panel_ = panel("first_step_panel", QRect(12, 222, 244, 98));
    second_step_panel_ = panel("second_step_panel", QRect(262, 346, 244, 98));
    step_one_label_ = step_title(s, "step_one_label", tr("STEP ONE"), QPoint());
    // Right-aligned in its panel: the panel's right() is 12 + 244 - 1 = 255, so the title's left
    // edge is 247 minus its width.
    step_one_label_->move(first_step_panel_->geometry().right() - 8 - step_one_label_->width(), 226);
    step_two_label_ = step_title(s, "step_two_label", tr("STEP TWO"), QPoint());
    step_two_label_->move(second_step_panel_->geometry().right() - 8 - step_two_label_->width(), 350);

    const QPoint places[8] = {{64, sample_top},   {148, sample_top},   {232, sample_top},   // 4 3 5
                              {20, step_one_top}, {108, step_one_top}, {196, step_one_top}, // 4 - 3 = 1
                              {270, step_two_top}, {358, step_two_top}};                    // 5 + 1
    const char* numbers[8] = {"4", "3", "5", "4", "3", "1", "5", "1"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = QStringLiteral("puzzle_square(%1)").arg(i).toUtf8();
        const QByteArray frame = QStringLiteral("puzzle_square_background(%1)").arg(i).toUtf8();
        // Squares 0–2 are the sample 4 3 5, 3–5 step one's 4 3 1, and 6–7 step two's 5 1; the
        // lines and scripts refer to them by these indices.
        squares_[static_cast<std::size_t>(i)] =
            make_tutorial_square(s, name.constData(), frame.constData(), QString::fromUtf8(numbers[i]), places[i]);
    }
    answer_square_ = make_tutorial_square(s, "answer_square", "answer_square_background", QStringLiteral("6"),
                                          QPoint(326, sample_top));
    second_step_answer_square_ = make_tutorial_square(s, "second_step_answer_square",
                                                      "second_step_answer_square_background", QStringLiteral("6"),
                                                      QPoint(446, step_two_top));
    sample_equal_sign_ = sign(s, "sample_equal_sign", QStringLiteral("="), QPoint(292, sample_top));
    // U+2212, the typographic minus sign, not the hyphen.
    step_one_minus_sign_ = sign(s, "step_one_minus_sign", QStringLiteral("\u2212"), QPoint(77, step_one_top));
    step_one_equal_sign_ = sign(s, "step_one_equal_sign", QStringLiteral("="), QPoint(165, step_one_top));
    step_two_plus_sign_ = sign(s, "step_two_plus_sign", QStringLiteral("+"), QPoint(327, step_two_top));
    step_two_equal_sign_ = sign(s, "step_two_equal_sign", QStringLiteral("="), QPoint(415, step_two_top));

    // Each line runs from the number a step takes to where the step shows it.
    auto line = [&](int index, const TutorialSquare& from, const TutorialSquare& to, const QColor& colour) {
        // The line runs from the bottom of the number used to the top of its copy in the step row.
        auto* drawn = new DottedLine(s, from.bottom(), to.top(), colour);
        drawn->setObjectName(QStringLiteral("Line2(%1)").arg(index));
        lines_[static_cast<std::size_t>(index)] = drawn;
    };
    line(0, squares_[1], squares_[4], red);
    line(1, squares_[0], squares_[3], red);
    line(2, squares_[2], squares_[6], magenta);
    line(3, squares_[5], squares_[7], magenta);
    // Above the panels, under the squares they join.
    for (DottedLine* drawn : lines_)
        drawn->stackUnder(squares_[0].frame);

    const int text_left = 410;
    // The text column starts at x 410 and is 700 - 20 - 410 = 270 pixels wide.
    const int text_width = window_width - 20 - text_left;
    solution_label_ = step_title(s, "solution_label", tr("Solution"), QPoint(text_left, 104));
    solution_label_->setFont(arial(13, true, true));
    solution_label_->adjustSize();
    label4_ = make_label(s, "Label4", QString(), arial(10.5));
    label4_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label4_->setGeometry(text_left, 134, text_width, 150);
    first_step_button_ = make_button(s, "first_step_button", tr("Show Me The First Step"), arial(11, true));
    first_step_button_->setGeometry(text_left, 290, text_width, 36);
    label5_ = make_label(s, "Label5", QString(), arial(10.5));
    label5_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Label5 shares Label4's place; first_step_clicked hides Label4 before step one shows Label5.
    label5_->setGeometry(text_left, 134, text_width, 60);
    second_step_button_ =
        make_button(s, "second_step_button", tr("Show Me The Second Step"), arial(11, true));
    second_step_button_->setGeometry(text_left, 200, text_width, 36);

    play_button_ = make_button(s, "play_button", tr("Play!!!"), arial(12, true));
    // Play stands left of Skip: it starts at 700 - 20 - 90 - 10 - 100 = 480 and ends 10 pixels
    // before Skip at 590.
    play_button_->setGeometry(window_width - 20 - 90 - 10 - 100, window_height - 20 - 36, 100, 36);
    skip_ommand_ = make_button(s, "skip_ommand", tr("Skip"), arial(11, true));
    skip_ommand_->setGeometry(window_width - 20 - 90, window_height - 20 - 36, 90, 36);

    setTabOrder(first_step_button_, second_step_button_);
    setTabOrder(second_step_button_, play_button_);

    connect(ok_button_, &QPushButton::clicked, this, &instructions_form::continue_clicked);
    connect(first_step_button_, &QPushButton::clicked, this, &instructions_form::first_step_clicked);
    connect(second_step_button_, &QPushButton::clicked, this, &instructions_form::second_step_clicked);
    connect(play_button_, &QPushButton::clicked, this, &instructions_form::play);
    // Skip and Play run the same slot, so skipping also marks the tutorial as seen.
    connect(skip_ommand_, &QPushButton::clicked, this, &instructions_form::play);
}

void instructions_form::build_scripts()
{
    // On each load: the description at tick 9, then the Continue button at 39.
    start_ = TickScript({show_at(9, Cue::laserppt, instructions_description_), show_at(39, Cue::laserppt, ok_button_)});

    // Steps need not be listed by counter, since each tick runs whichever match; the squares pop
    // at 29–31, the equal sign at 32 and the answer at 33, and the solution text follows up to the
    // first-step button at 104.
    std::vector<TickScript::Step> sample = {
        show_at(14, Cue::laserppt, sample_problem_label_),
        show_at(32, Cue::type, sample_equal_sign_),
        pop_at(29, squares_[0]),
        pop_at(30, squares_[1]),
        pop_at(31, squares_[2]),
        pop_at(33, answer_square_),
        show_at(53, Cue::laserppt, solution_label_),
        show_at(68, Cue::laserppt, label4_),
        show_at(104, Cue::laserppt, first_step_button_),
    };
    sample_ = TickScript(std::move(sample));

    // Step one builds 4 − 3 = 1 in red from the sample's 4 and 3.
    std::vector<TickScript::Step> step_one =
        step_animation({first_step_panel_, step_one_label_, squares_[3], lines_[1], squares_[0], step_one_minus_sign_,
                        squares_[4], lines_[0], squares_[1], step_one_equal_sign_, squares_[5], red});
    // Added after the shared animation: the step-two text at 38 and its button at 58, well after
    // the result pops at 23.
    step_one.push_back(show_at(38, Cue::laserppt, label5_));
    step_one.push_back(offer_at(58, second_step_button_));
    step_one_ = TickScript(std::move(step_one));

    std::vector<TickScript::Step> step_two =
        step_animation({second_step_panel_, step_two_label_, squares_[6], lines_[2], squares_[2], step_two_plus_sign_,
                        squares_[7], lines_[3], squares_[5], step_two_equal_sign_, second_step_answer_square_,
                        magenta});
    // Step two ends by offering Play at 39.
    step_two.push_back(offer_at(39, play_button_));
    step_two_ = TickScript(std::move(step_two));
}

std::vector<TickScript::Step> instructions_form::step_animation(const StepView& view)
{
    // Both steps share this timeline: panel and title at 14, first number at 15, sign at 17,
    // second number at 19, equal sign at 21, result at 23.
    return {
        {14,
         [this, view] {
             cue(Cue::laserppt);
             view.panel->show();
             view.title->show();
         }},
        {15, [this, view] { bring_down(view.first, view.first_line, view.first_source, view.colour); }},
        show_at(17, Cue::type, view.operation),
        {19, [this, view] { bring_down(view.second, view.second_line, view.second_source, view.colour); }},
        show_at(21, Cue::type, view.equal_sign),
        pop_at(23, view.result),
    };
}

TickScript::Step instructions_form::show_at(int counter, Cue sound, QWidget* widget)
{
    return {counter, [this, sound, widget] {
                cue(sound);
                widget->show();
            }};
}

TickScript::Step instructions_form::pop_at(int counter, TutorialSquare square)
{
    return {counter, [this, square] {
                cue(Cue::pop);
                square.show();
            }};
}

TickScript::Step instructions_form::offer_at(int counter, QPushButton* button)
{
    return {counter, [this, button] {
                cue(Cue::laserppt);
                button->show();
                // Focus moves to the offered button so the keyboard can press it at once.
                button->setFocus();
            }};
}

void instructions_form::bring_down(const TutorialSquare& step_square, DottedLine* line, const TutorialSquare& used,
                                   const QColor& colour)
{
    // The copy in the step row and the number it came from take the step's colour, and the
    // source's frame turns grey to mark it used.
    cue(Cue::pop);
    step_square.set_colours(colour, used_cyan);
    step_square.show();
    line->show();
    used.set_colours(colour, used_cyan);
    used.frame->set_colour(grey);
}

void instructions_form::reset_view()
{
    // Every direct child is hidden, then only the heading and Skip come back; the scripts reveal
    // the rest.
    for (QWidget* child : surface_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->hide();
    instructions_label_->show();
    skip_ommand_->show();
    for (const TutorialSquare& square : squares_) {
        // Colours are reset because bring_down recoloured these squares on an earlier visit.
        square.set_colours(digit_blue, square_green);
        square.frame->set_colour(Qt::black);
    }
    answer_square_.set_colours(target_yellow, target_magenta);
    second_step_answer_square_.set_colours(target_yellow, target_magenta);
}

void instructions_form::load()
{
    // Only start_ restarts from 0 and the other scripts stop, so a reopened tutorial replays from
    // the beginning; texts are set and the view reset before the ticker starts.
    Screen::load();
    start_.start();
    sample_.stop();
    step_one_.stop();
    step_two_.stop();
    label4_->setText(help_text("tutorial_step_one"));
    label5_->setText(help_text("tutorial_step_two"));
    reset_view();
    cue(Cue::laserppt);
    timer2_->start();
}

void instructions_form::hideEvent(QHideEvent* event)
{
    // A closed tutorial makes no more sounds.
    timer2_->stop();
    Screen::hideEvent(event);
}

void instructions_form::tick()
{
    // Stopped scripts return at once; a finished script keeps counting without acting.
    start_.tick();
    sample_.tick();
    step_one_.tick();
    step_two_.tick();
}

void instructions_form::continue_clicked()
{
    cue(Cue::musica);
    // sample_ counts from 0 on this click, so its first item appears 14 ticks later.
    sample_.start();
    ok_button_->hide();
}

void instructions_form::first_step_clicked()
{
    cue(Cue::musica);
    first_step_button_->hide();
    label4_->hide();
    step_one_.start();
}

void instructions_form::second_step_clicked()
{
    label5_->hide();
    step_two_.start();
    cue(Cue::musica);
    second_step_button_->hide();
}

void instructions_form::play()
{
    cue(Cue::musica);
    GameState& s = state();
    // The state is changed after close_by_program: game 1 gets its time trial length before the
    // three-number screen opens.
    s.puzzle_instructions_seen = true;
    close_by_program();
    s.game_number = 1;
    s.time_trial_seconds = time_trial_length(1);
    navigator().open(ScreenId::three_number);
}

}  // namespace quorvex
