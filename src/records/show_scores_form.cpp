/*
 * Builds and runs the score summary screen shown after a game. The constructor creates every
 * widget once: a left panel with three number boxes, two rank ladders (this game and average),
 * level labels, a play-again button and a hidden promotion cover. It also creates two tickers.
 * Each load() refills all texts from the game state and the summary read from the score file,
 * resets both ladders and starts the ladder ticker. If a promotion is found, load() also shows the
 * cover and starts its pause. Every text is a ShadowedText pair, a black label one pixel under the
 * coloured one, so each change has to go to both labels.
 */
#include "records/show_scores_form.h"

#include "app/game_menu_bar.h"
#include "app/game_state.h"
#include "app/look.h"
#include "app/navigation.h"
#include "app/services.h"
#include "core/captions.h"
#include "records/score_file.h"

#include <QHideEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSvgWidget>

namespace quorvex {

namespace {

// The cover, the note and the high-scores row are all sized from the game surface, so they follow
// it if it changes.
constexpr int window_width = game_surface_size.width();
constexpr int window_height = game_surface_size.height();
constexpr int panel_top = 10;
constexpr int panel_width = 200;
constexpr int panel_height = 282;
// Ladder row i sits at 98 + i * 22, so row 3 is at 164. The rule under the heading is drawn at 98
// - 5 = 93.
constexpr int ladder_top = 98;
constexpr int ladder_row_height = 22;
// The promotion cover stays up for this long, unless the screen is hidden first.
constexpr int promotion_pause_ms = 10000;
// Each ladder tick advances both ladders one step.
constexpr int ladder_interval_ms = 500;

QFont congratulations_font()
{
    return arial(20, true);
}

// Four-digit numbers start here; shorter ones one digit further right, so
// that the last digits line up.
constexpr int number_left = 119;
constexpr int short_number_left = 127;

const QColor background(0, 0, 128);
const QColor heading_white(255, 255, 255);
const QColor caption_blue(170, 205, 255);
const QColor figure_gold(255, 215, 0);
const QColor ladder_white(235, 240, 255);
const QColor shadow_black(0, 0, 0);

// The selectors match the object names given by make_frame, make_button and the cover. Renaming
// one of those objects drops its style.
const QString look = QStringLiteral(
    "QFrame#left_panel, QFrame#middle_panel, QFrame#last_panel {"
    "  background: #0c1aa0; border: 2px solid #5f7fff; border-radius: 8px; }"
    "QFrame#this_game_box, QFrame#highest_score_box, QFrame#average_box {"
    "  margin: 0px 8px; background: #000060; border: 1px solid #8ea6ff; border-radius: 6px; }"
    "QFrame#ladder_rule, QFrame#ladder_rule_2 { background: #5f7fff; border: none; }"
    "QPushButton#PLAY_AGAIN_COMMAND {"
    "  background: #ffd700; color: #000080; border: 2px solid #fff3a0; border-radius: 6px; }"
    "QPushButton#PLAY_AGAIN_COMMAND:hover { background: #ffe34d; }"
    "QPushButton#PLAY_AGAIN_COMMAND:pressed { background: #e6c200; }"
    "QWidget#Promotion_screen_container {"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #000060, stop:1 #1a2fc0);"
    "  border: 3px solid #ffd700; }");

// The caption functions return std::string, which is read here as UTF-8.
QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

// row_name("rank_name_label", 3) gives "rank_name_label(3)", and add_text splits that back at the
// "(" to name the shadow.
QString row_name(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

// The parent owns the frame, which is placed by absolute geometry with no layout.
QFrame* make_frame(QWidget* parent, const char* name, QRect place)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromUtf8(name));
    frame->setGeometry(place);
    return frame;
}

}  // namespace

// Both labels must carry the same text, or the shadow shows a different word behind the text.
void show_scores_form::ShadowedText::set_text(const QString& caption) const
{
    text->setText(caption);
    shadow->setText(caption);
}

// Both labels get the same font, pattern and width (the text label's width), so they are laid out
// alike and the shadow stays aligned.
void show_scores_form::ShadowedText::set_name_text(const QFont& font, const QString& around,
                                                  const QString& name) const
{
    for (QLabel* label : {text, shadow})
        quorvex::set_name_text(label, font, around, name, text->width());
}

void show_scores_form::ShadowedText::set_shown(bool shown) const
{
    text->setVisible(shown);
    shadow->setVisible(shown);
}

// The shadow keeps the one-pixel offset to the right that add_text gave it. Only x changes.
void show_scores_form::ShadowedText::set_left(int left) const
{
    text->move(left, text->y());
    shadow->move(left + 1, shadow->y());
}

// Both labels are owned by `parent`. The returned pair only refers to them.
show_scores_form::ShadowedText show_scores_form::add_text(QWidget* parent, const QString& name,
                                                          const QString& caption, const QFont& font, QRect place,
                                                          Qt::Alignment alignment, const QColor& colour)
{
    auto make = [&](const QString& object_name, const QColor& ink, QRect where) {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(object_name);
        label->setFont(font);
        label->setAlignment(alignment);
        label->setGeometry(where);
        set_text_colour(label, ink);
        return label;
    };
    // "player_score" has the shadow "player_score_black", "rank_name_label(3)"
    // the shadow "rank_name_label_black(3)".
    const qsizetype index_at = name.endsWith(QLatin1Char(')')) ? name.lastIndexOf(QLatin1Char('(')) : name.size();
    const QString shadow_name = name.left(index_at) + QStringLiteral("_black") + name.mid(index_at);
    ShadowedText made;
    // The shadow first, so that the text lies on top of it.
    made.shadow = make(shadow_name, shadow_black, place.translated(1, 1));
    made.text = make(name, colour, place);
    return made;
}

// Only the widgets are built here. Every text that depends on the game is filled in by load().
show_scores_form::show_scores_form(AppContext& context)
    : Screen(context)
{
    setObjectName(QStringLiteral("show_scores_form"));
    setWindowTitle(tr("Quorvex"));
    surface_ = make_surface(this, background, window_width, window_height);
    surface_->setStyleSheet(look);
    menu_bar_ = new GameMenuBar(*this, context, MenuHost::scores);

    build_left_panel(surface_);

    // The panels are 200 wide with 6-pixel gaps: 10 + 200 + 6 = 216 for this panel, and 216 + 200
    // + 6 = 422 for the last one.
    auto* middle = make_frame(surface_, "middle_panel", {216, panel_top, panel_width, panel_height});
    // First row 0 fills rank_name_label_ entries 0 to rank_count - 1. The last panel fills entries
    // rank_count to 2 * rank_count - 1.
    build_ladder_panel(middle, 0, QStringLiteral("this_game_label"));
    level_label_ = add_text(middle, QStringLiteral("level_label"), QString(), arial(10, true), {0, 52, panel_width, 20},
                            Qt::AlignCenter, figure_gold);
    level_number_label_ = add_text(middle, QStringLiteral("level_number_label"), QString(), arial(10, true),
                                   {0, 72, panel_width, 20}, Qt::AlignCenter, figure_gold);

    // Kept so that load() can hide the whole average ladder after a single game.
    last_panel_ = make_frame(surface_, "last_panel", {422, panel_top, panel_width, panel_height});
    build_ladder_panel(last_panel_, rank_count, QStringLiteral("rank_for_10_label"));

    PLAY_AGAIN_COMMAND_ = make_button(surface_, "PLAY_AGAIN_COMMAND", tr("PLAY SAME LEVEL AGAIN"),
                                      arial(11, true));
    // The 260-pixel button is centred: its left edge is at (window_width - 260) / 2.
    PLAY_AGAIN_COMMAND_->setGeometry((window_width - 260) / 2, 302, 260, 34);
    connect(PLAY_AGAIN_COMMAND_, &QPushButton::clicked, this, &show_scores_form::play_again);

    add_text(surface_, QStringLiteral("note_label"),
             tr("To play another game at a different level click on the Game menu at the top of the form."),
             arial(9), {10, 344, window_width - 20, 20}, Qt::AlignCenter, caption_blue);
    high_scores_label_ = add_text(surface_, QStringLiteral("high_scores_label"), QString(), arial(10, true),
                                  {10, 382, window_width - 20, 26}, Qt::AlignCenter, figure_gold);

    // Built after everything else so that it lies above every other widget. load() raises it again
    // as well.
    build_promotion_screen(surface_);

    // The window keeps the size of its surface plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Neither ticker is started here. load() starts Timer1_, and starts promotion_pause_ only when
    // there is a promotion.
    Timer1_ = services().timers.make_ticker(ladder_interval_ms, [this] { on_Timer1(); });
    // end_promotion stops this ticker on its first tick, so the cover is hidden only once per
    // promotion.
    promotion_pause_ = services().timers.make_ticker(promotion_pause_ms, [this] { end_promotion(); });
}

show_scores_form::~show_scores_form() = default;

void show_scores_form::build_left_panel(QWidget* surface)
{
    auto* left = make_frame(surface, "left_panel", {10, panel_top, panel_width, panel_height});
    add_text(left, QStringLiteral("score_summary_label"), tr("SCORE SUMMARY"), arial(13, true),
             {0, 10, panel_width, 26}, Qt::AlignCenter, heading_white);

    // Describes one of the three boxes in the left panel. A null caption means the caption comes
    // from last_games_caption.
    struct Box {
        const char* frame_name;
        const char* caption_name;
        const char* caption;
        const char* word_name;
        const char* word;
        const char* number_name;
        int top;
    };
    // The tops 46, 122 and 198 leave a 6-pixel gap between the 70-high boxes.
    const Box boxes[] = {
        {"this_game_box", "this_game_caption", QT_TR_NOOP("THIS GAME"), "this_game_word", QT_TR_NOOP("SCORE"),
         "player_score", 46},
        {"highest_score_box", "highest_score_caption", QT_TR_NOOP("YOUR HIGHEST SCORE"), "highest_score_word",
         QT_TR_NOOP("SCORE"),
         "player_highest_score", 122},
        {"average_box", "your_last_10_game_label", nullptr, "average_word", QT_TR_NOOP("AVERAGE"),
         "player_average_score", 198},
    };
    // Collected so that the third caption and all three numbers can be stored in members after the
    // loop.
    std::array<ShadowedText, 3> captions;
    std::array<ShadowedText, 3> numbers;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const Box& box = boxes[i];
        // The box spans the panel (its border is inset by the margin), so the
        // numbers inside sit at their panel positions.
        auto* frame = make_frame(left, box.frame_name, {0, box.top, panel_width, 70});
        // Only the average box is kept, because load() hides it when the summary holds one game.
        if (i == 2)
            average_box_ = frame;
        // The average caption starts as the one for 10 games. load() replaces it with the real
        // count.
        const QString caption = box.caption ? tr(box.caption) : text_of(last_games_caption(10));
        captions[i] = add_text(frame, QString::fromUtf8(box.caption_name), caption, arial(9, true),
                               {8, 8, panel_width - 16, 20}, Qt::AlignCenter, caption_blue);
        add_text(frame, QString::fromUtf8(box.word_name), tr(box.word),
                 arial(9, true), {22, 36, 90, 24}, Qt::AlignLeft | Qt::AlignVCenter, caption_blue);
        // " 0" is a placeholder that load() overwrites through show_number.
        numbers[i] = add_text(frame, QString::fromUtf8(box.number_name), QStringLiteral(" 0"), arial(11, true),
                              {number_left, 36, 66, 24}, Qt::AlignLeft | Qt::AlignVCenter, figure_gold);
    }
    your_last_10_game_label_ = captions[2];
    player_score_ = numbers[0];
    player_highest_score_ = numbers[1];
    player_average_score_ = numbers[2];
}

void show_scores_form::build_ladder_panel(QWidget* panel, int first_row, const QString& subheading_name)
{
    // A first row of 0 marks the this-game ladder. Any other value builds the average ladder,
    // whose subheading starts empty and is kept for load().
    const bool this_game = first_row == 0;
    add_text(panel, this_game ? QStringLiteral("rank_label") : QStringLiteral("rank_label_2"), tr("RANK"),
             arial(13, true), {0, 10, panel_width, 26}, Qt::AlignCenter, heading_white);
    ShadowedText subheading = add_text(panel, subheading_name, this_game ? tr("This Game") : QString(),
                                       arial(9, true), {0, 34, panel_width, 18}, Qt::AlignCenter, caption_blue);
    if (!this_game)
        rank_for_10_label_ = subheading;
    make_frame(panel, this_game ? "ladder_rule" : "ladder_rule_2", {14, ladder_top - 5, panel_width - 28, 1});
    // These start as the captions without time trial. load() swaps in the captions of the current
    // mode.
    const RankTable& captions = rank_table(false);
    for (int i = 0; i < rank_count; ++i) {
        const int row = first_row + i;
        // Indexed by row, not i, so the second panel fills the upper half of the array.
        rank_name_label_[static_cast<std::size_t>(row)] =
            add_text(panel, row_name("rank_name_label", row),
                     text_of(shown_ladder_caption(captions[static_cast<std::size_t>(i)])),
                     arial(9, true), {16, ladder_top + i * ladder_row_height, panel_width - 24, ladder_row_height},
                     Qt::AlignLeft | Qt::AlignVCenter, ladder_white);
    }
}

void show_scores_form::build_promotion_screen(QWidget* surface)
{
    auto* cover = new QWidget(surface);
    cover->setObjectName(QStringLiteral("Promotion_screen_container"));
    // A plain QWidget paints its style-sheet background (here the gradient and border) only with
    // this attribute set.
    cover->setAttribute(Qt::WA_StyledBackground, true);
    cover->setGeometry(0, 0, window_width, window_height);
    Promotion_screen_container_ = cover;

    auto picture = [cover](const char* name, const QString& file, int left) {
        auto* svg = new QSvgWidget(file, cover);
        svg->setObjectName(QString::fromUtf8(name));
        svg->setGeometry(left, 150, 120, 150);
        return svg;
    };
    picture("trophy_picture", QStringLiteral(":/pictures/trophy.svg"), 34);
    // The medal mirrors the trophy: 34 pixels in from the right edge, plus its 120-pixel width.
    picture("medal_picture", QStringLiteral(":/pictures/medal.svg"), window_width - 34 - 120);

    const int middle_left = 160;
    // The middle column leaves 160 pixels free on each side, between the two pictures.
    const int middle_width = window_width - 2 * middle_left;
    congratulations_label_ = add_text(cover, QStringLiteral("congratulations_label"), QString(), congratulations_font(),
                                      {20, 40, window_width - 40, 48}, Qt::AlignCenter, figure_gold);
    add_text(cover, QStringLiteral("promoted_label"), tr("You've been promoted..."), arial(15, true),
             {20, 104, window_width - 40, 32}, Qt::AlignCenter, heading_white);
    old_rank_label_ = add_text(cover, QStringLiteral("old_rank_label"), QString(), arial(12, true),
                               {middle_left, 176, middle_width, 28}, Qt::AlignCenter, caption_blue);
    new_rank_label_ = add_text(cover, QStringLiteral("new_rank_label"), QString(), arial(13, true),
                               {middle_left, 216, middle_width, 30}, Qt::AlignCenter, figure_gold);
    add_text(cover, QStringLiteral("keep_up_label"), tr("Keep up the good work!!!"), arial(15, true),
             {20, 330, window_width - 40, 34}, Qt::AlignCenter, heading_white);
    cover->hide();
}

void show_scores_form::load()
{
    Screen::load();
    GameState& s = state();
    setEnabled(true);
    // The cover is resized, raised and hidden on every load, so a cover from an earlier summary
    // never lingers over the new one.
    Promotion_screen_container_->setGeometry(surface_->rect());
    Promotion_screen_container_->raise();
    Promotion_screen_container_->hide();
    PLAY_AGAIN_COMMAND_->setCursor(Qt::PointingHandCursor);
    // Set while the summary is up. play_again clears it.
    s.score_summary_shown = true;
    promotion_pause_->stop();
    // Both tickers are stopped before the ladders are reset, so no tick from an earlier summary
    // runs in between.
    Timer1_->stop();

    cue(Cue::applause);

    // The screen is kept between summaries, so the ladders take the captions
    // of the current mode either way.
    const bool time_trial = s.time_trial_mode;
    const RankTable& table = rank_table(time_trial);
    // Both halves take the same captions: with row % rank_count, row rank_count + 2 shows caption
    // 2, just like row 2.
    for (int row = 0; row < 2 * rank_count; ++row)
        rank_name_label_[static_cast<std::size_t>(row)].set_text(
            text_of(shown_ladder_caption(table[static_cast<std::size_t>(row % rank_count)])));

    // The summary covers this player, this game number and the current mode, read from the score
    // file in the working directory.
    const ScoreSummary summary =
        read_score_summary(services().working_directory, s.player_full_name, s.game_number, time_trial);
    high_scores_label_.set_text(text_of(high_scores_text(summary.scores)));

    const GameNaming naming = game_naming(s.game_number);
    level_label_.set_text(text_of(naming.level_label));
    level_number_label_.set_text(text_of(naming.level_number_label));
    setWindowTitle(text_of(summary_window_title(s.game_number, s.player_name)));

    show_number(player_score_, s.game_score);
    show_number(player_highest_score_, summary.highest);

    const int n = summary.count();
    your_last_10_game_label_.set_text(text_of(last_games_caption(n)));
    rank_for_10_label_.set_text(text_of(last_games_rank_caption(n)));
    // After one game, both the average box and the average ladder are hidden, and no average is
    // written.
    const bool one_game = n == 1;
    last_panel_->setVisible(!one_game);
    average_box_->setVisible(!one_game);
    if (!one_game)
        show_number(player_average_score_, whole_part(summary.current_average));

    // Each ladder restarts at the rank index of its own score. From then on, ticks change which
    // rows are shown.
    this_game_ladder_.reset(rank_index(s.game_score, time_trial));
    average_ladder_.reset(rank_index(summary.current_average, time_trial));
    // The rows are shown in their reset state at once, rather than waiting 500 ms for the first
    // tick.
    show_ladder_rows();
    // The ladders run from here on, through the promotion pause as well.
    Timer1_->start();

    // The cover appears only when find_promotion returns a value. It is raised over the panels,
    // and the pause hides it 10 seconds later.
    if (const auto promotion = find_promotion(summary, time_trial)) {
        congratulations_label_.set_name_text(congratulations_font(), tr("Congratulations, %1!!!!"),
                                             text_of(s.player_name));
        old_rank_label_.set_text(text_of(old_rank_text(promotion->old_rank)));
        new_rank_label_.set_text(text_of(new_rank_text(promotion->new_rank)));
        Promotion_screen_container_->show();
        Promotion_screen_container_->raise();
        cue(Cue::ds9sting);
        promotion_pause_->start();
    }
    // The menu bar is synced last, so it sees the state as this load left it.
    menu_bar_->sync_with_state();
}

// The left edge is 127 for values below 1000 and 119 otherwise. So 999 is placed at 127 and 1234
// at 119, and their last digits line up.
void show_scores_form::show_number(const ShadowedText& number, long long value) const
{
    number.set_text(text_of(with_blank(value)));
    number.set_left(value < 1000 ? short_number_left : number_left);
}

// Entry i of each ladder's rows_shown drives label i for this game, and label i + rank_count for
// the average.
void show_scores_form::show_ladder_rows()
{
    for (int i = 0; i < rank_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        rank_name_label_[at].set_shown(this_game_ladder_.rows_shown()[at]);
        rank_name_label_[at + rank_count].set_shown(average_ladder_.rows_shown()[at]);
    }
}

void show_scores_form::on_Timer1()
{
    this_game_ladder_.tick();
    average_ladder_.tick();
    show_ladder_rows();
}

// Stops the pause so it cannot fire again. It is also called from hideEvent whether or not a cover
// is up.
void show_scores_form::end_promotion()
{
    promotion_pause_->stop();
    Promotion_screen_container_->hide();
}

// The summary flag and the problem number are cleared before the screen closes, so the reopened
// game starts from its first problem.
void show_scores_form::play_again()
{
    cue(Cue::musica);
    GameState& s = state();
    s.score_summary_shown = false;
    s.problem_number = 0;
    close_by_program();
    // Straight back to the game: no tutorial or explanation on the way, and
    // time_trial_seconds stays as the game left it.
    open_game_screen(context());
}

void show_scores_form::hideEvent(QHideEvent* event)
{
    // The ladders run only while the screen is open (a minimised window is
    // still open).
    if (!event->spontaneous()) {
        // A hide started by the program, as from close_by_program, is not spontaneous. So closing
        // stops both tickers, while minimising leaves them running.
        Timer1_->stop();
        end_promotion();
    }
    Screen::hideEvent(event);
}

}  // namespace quorvex
