// A long seeded random walk over the real screens, on fake time and fake
// dialogs: clicks on whatever is shown, keys, typed text, menu entries, close
// requests and time passing. After every event it checks what must always
// hold, and on a failure it replays the seed to show the events that led there.
//
//   ui_exerciser [--seed S] [--walks W] [--events N] [--trace] [--require-every-screen] [--texts TS]
//
// With --texts, every text a shown screen or a message box shows must also be
// one of the translation baseline TS (numbers and names put in aside).
// W walks of N events, with seeds S, S+1, ... Every screen registered with
// the navigator takes part: each restart of the program begins either at the
// splash screen or directly on the next registered screen in turn.
#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/navigator.h"
#include "app/roster.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/services.h"
#include "fakes.h"
#include "puzzle/puzzle_board.h"
#include "records/score_file.h"
#include "text_baseline.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// run tears the program down and builds a new one every 2000 events, even when it has not ended on
// its own.
constexpr int events_between_restarts = 2000;
constexpr long long seeded_records = 4;

// A label made from the numeric id, for use when no built screen is there to give its object name.
std::string screen_name(ScreenId id)
{
    return "screen " + std::to_string(static_cast<int>(id));
}

// The walk's own draws; the game's random numbers come from the same seed.
class WalkRandom final : public Random {
public:
    // reseed leaves the engine as it is, so the game's numbers depend only on the seed given here.
    explicit WalkRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed() override {}

private:
    std::mt19937_64 engine_;
};

// Hands out fake tickers, each tagged with the screen that was being built
// when it was made, and refuses to let a closed screen's ticker fire.
class OwnedTimers final : public TimerFactory {
public:
    explicit OwnedTimers(FakeTime& time) : time_(time) {}

    // The owner is whatever screen is under construction at the moment the ticker is made. A
    // ticker made outside any construction is only counted, and it fires unchecked.
    std::unique_ptr<Ticker> make_ticker(int interval_ms, std::function<void()> on_tick) override
    {
        const std::optional<ScreenId> owner = constructing;
        if (!owner)
            ++unowned_tickers;
        return time_.make_ticker(interval_ms, [this, owner, on_tick = std::move(on_tick)] {
            // Only the first failure is kept; a tick for a screen that is missing or hidden is
            // dropped rather than run.
            if (owner && navigator) {
                const Screen* screen = navigator->find(*owner);
                if (!screen || !screen->isVisible()) {
                    if (failure.empty())
                        failure = "a timer of " + object_name(*owner) + " fired while the screen was closed";
                    return;
                }
            }
            on_tick();
        });
    }

    std::string object_name(ScreenId id) const
    {
        const Screen* screen = navigator ? navigator->find(id) : nullptr;
        return screen ? screen->objectName().toStdString() : screen_name(id);
    }

    // Set by the wrapped factories in Program for as long as a screen is being built; it is read
    // when each ticker is made.
    std::optional<ScreenId> constructing;
    Navigator* navigator = nullptr;
    // Read by Walk::check after every event; empty means every tick was in order.
    std::string failure;
    int unowned_tickers = 0;

private:
    FakeTime& time_;
};

// One run of the program on fakes, in the walk's folder.
struct Program {
    // Members are built in the order they are declared, so time, the timers and the fakes exist
    // before services takes them, and the navigator comes last.
    Program(const std::filesystem::path& folder, std::uint64_t seed)
        : random(seed)
        , timers(time)
        , services{time, timers, random, sound, dialogs, program_end, folder}
        , navigator(state, services)
    {
        register_all_screens(navigator);
        timers.navigator = &navigator;
        // Tag what each screen builds while it is built.
        for (ScreenId id : navigator.registered_screens()) {
            // The original factory is copied out before the screen is registered again, so the
            // wrapper calls the real builder.
            Navigator::Factory build = navigator.factory(id);
            navigator.register_screen(id, [this, id, build](AppContext& context) {
                // The outer value is saved and put back, so a screen built while another one is
                // being built tags its own tickers and then hands the tag back.
                const std::optional<ScreenId> outer = timers.constructing;
                timers.constructing = id;
                std::unique_ptr<Screen> screen = build(context);
                timers.constructing = outer;
                return screen;
            });
        }
    }

    // Lists the visible screens in the order they were registered, not the order they were shown.
    std::vector<Screen*> visible_screens() const
    {
        std::vector<Screen*> shown;
        for (ScreenId id : navigator.registered_screens())
            if (Screen* screen = navigator.find(id); screen && screen->isVisible())
                shown.push_back(screen);
        return shown;
    }

    FakeTime time;
    WalkRandom random;
    OwnedTimers timers;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeProgramEnd program_end;
    GameState state;
    Services services;
    Navigator navigator;
    // The index in dialogs.shown of the first message box that check_texts has not yet looked at.
    std::size_t dialogs_checked = 0;
};

// A direct start on a screen that plays one kind of game: the games it can
// be opened with, and whether it takes the welcome screen's place.
struct GameScreenStart {
    // first_game to last_game is an inclusive range. For example, warmup's -5 to 0 gives six
    // possible games.
    ScreenId id;
    int first_game;
    int last_game;
};

// Screens not listed open on top of the welcome screen with the state as it
// is; a new screen that needs a game of its own adds one line here.
const GameScreenStart game_screen_starts[] = {
    {ScreenId::three_number, 1, 4},
    {ScreenId::four_number, 5, 8},
    {ScreenId::five_number, 9, 12},
    {ScreenId::warmup, -5, 0},
    {ScreenId::scores, -5, 12},
    {ScreenId::goodbye, 1, 12},
};

struct Failure {
    // -1 until the failing event is known.
    long long event = -1;
    std::string what;
};

struct WalkFigures {
    long long events = 0;
    int restarts = 0;
    long long records = 0;
    int unowned_tickers = 0;
    double slowest_event_ms = 0;
    long long combat_turn_events = 0;  // events after which a combat player had the turn
    std::set<ScreenId> shown;
};

class Walk {
public:
    // The walk's own draws come from the seed XORed with a constant, so they form a different
    // stream from the program's engine, which is seeded with seed + restarts.
    Walk(std::uint64_t seed, long long events, long long trace_from, const TextBaseline* baseline)
        : seed_(seed)
        , events_(events)
        , trace_from_(trace_from)
        , baseline_(baseline)
        , draw_(seed ^ 0x9E3779B97F4A7C15ull)
    {
        // directory_ is declared before folder_, so the temporary folder already exists when the
        // body runs.
        folder_ = std::filesystem::path(directory_.path().toStdString());
        // Returning players to sign in as, each back to a different game.
        std::ofstream seeded(folder_ / score_file_name, std::ios::binary);
        for (const ProblemRecord& record : {ProblemRecord{"Ann Lee", "12-11-2026", 3, true, 420, 15},
                                            ProblemRecord{"Bo", "12-11-2026", -1, false, 800, 30},
                                            ProblemRecord{"Carl Dee", "12-11-2026", 11, false, 1100, 1000},
                                            ProblemRecord{"Dana", "12-11-2026", 6, true, 300, 60}})
            seeded << format_record(record);
        // The file is closed so that its bytes are flushed before they are read back as the
        // starting point for check_score_file.
        seeded.close();
        std::ifstream in(folder_ / score_file_name, std::ios::binary);
        file_bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::optional<Failure> run(WalkFigures& figures)
    {
        // A restart happens when there is no program, which covers the first event and any event
        // after the program ended, and every 2000 events. For example, events 2000 and 4000
        // rebuild the program.
        for (long long event = 0; event < events_; ++event) {
            event_ = event;
            if (!program_ || (event > 0 && event % events_between_restarts == 0))
                restart(figures);
            const auto started = std::chrono::steady_clock::now();
            const std::string action = act();
            // Objects that the event scheduled with deleteLater are destroyed now, before the
            // checks look at the windows.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            figures.slowest_event_ms = std::max(figures.slowest_event_ms, ms);
            if (event >= trace_from_)
                std::printf("  event %lld: %s\n", event, action.c_str());
            ++figures.events;
            for (Screen* screen : program_->visible_screens()) {
                figures.shown.insert(id_of(screen));
                if (const auto* board = qobject_cast<const PuzzleBoard*>(screen); board && board->referee().turn())
                    ++figures.combat_turn_events;
            }
            if (std::string broken = check(); !broken.empty())
                return Failure{event, broken + " (after: " + action + ")"};
            // The program is dropped once it has ended, so the next event starts a new one.
            if (program_->program_end.ended > 0) {
                figures.unowned_tickers += program_->timers.unowned_tickers;
                program_.reset();
                shown_order_.clear();
            }
        }
        figures.unowned_tickers += program_ ? program_->timers.unowned_tickers : 0;
        program_.reset();
        // The count is the records in the file minus the four seeded ones.
        figures.records += static_cast<long long>(read_all_records(folder_).size()) - seeded_records;
        return std::nullopt;
    }

private:
    // n must be positive; each caller checks that its list is non-empty first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(draw_) < p; }

    template <class T>
    T& pick(std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    // A linear search over the registered screens; a screen not found there is reported as the
    // startup screen.
    ScreenId id_of(const Screen* screen) const
    {
        for (ScreenId id : program_->navigator.registered_screens())
            if (program_->navigator.find(id) == screen)
                return id;
        return ScreenId::startup;
    }

    void restart(WalkFigures& figures)
    {
        if (program_)
            figures.unowned_tickers += program_->timers.unowned_tickers;
        program_.reset();
        shown_order_.clear();
        // Each program of a walk is seeded with seed_ + restarts_, so a replay of the same walk
        // gives every restart the same numbers again.
        program_ = std::make_unique<Program>(folder_, seed_ + static_cast<std::uint64_t>(restarts_));
        const std::vector<ScreenId> ids = program_->navigator.registered_screens();
        const int start = restarts_++;
        ++figures.restarts;
        // Even restarts open the splash screen. Odd restarts start directly on a screen: the first
        // one the walk has not yet shown, or, once every screen has been shown, ids[start / 2 %
        // size]. For example, restart 5 opens ids[2].
        if (start % 2 == 0) {
            if (event_ >= trace_from_)
                std::printf("  restart %d at the splash screen\n", start);
            program_->navigator.open(ScreenId::startup);
            return;
        }
        // A screen no walk has reached yet comes first, so that a short walk
        // still opens every screen at least once; then each in turn.
        for (ScreenId id : ids)
            if (!figures.shown.count(id)) {
                start_on(id, start);
                return;
            }
        start_on(ids[static_cast<std::size_t>(start / 2) % ids.size()], start);
    }

    // As if a player had signed in and made their way to `id`.
    void start_on(ScreenId id, int start)
    {
        GameState& state = program_->state;
        Navigator& navigator = program_->navigator;
        if (event_ >= trace_from_)
            std::printf("  restart %d directly on %s\n", start, screen_name(id).c_str());
        if (id == ScreenId::startup) {
            navigator.open(ScreenId::startup);
            return;
        }
        // The roster, names, flags and sound setting are set as they would be after a sign-in,
        // with the flags drawn at random.
        build_roster_at_startup(state, program_->services);
        state.player_full_name = "Walker " + std::to_string(start);
        state.player_name = "Walker";
        state.puzzle_instructions_seen = chance(0.7);
        state.no_solution_explained = chance(0.5);
        state.intermediate_instructions_seen = chance(0.5);
        state.advanced_instructions_seen = chance(0.5);
        state.sound_on = chance(0.8);
        Screen& welcome = navigator.open(ScreenId::welcome);
        if (id == ScreenId::welcome)
            return;
        for (const GameScreenStart& game : game_screen_starts) {
            if (game.id != id)
                continue;
            // For three_number this is 1 + below(4), one of 1 to 4.
            state.game_number = game.first_game + below(game.last_game - game.first_game + 1);
            state.time_trial_seconds = time_trial_length(state.game_number);
            state.time_trial_mode = chance(0.4);
            state.ten_problem_mode = !state.time_trial_mode;
            // Code 2 is the time trial and 1 is ten problems; the combat branch below changes it
            // to 3.
            state.game_mode_code = state.time_trial_mode ? 2 : 1;
            // The two-player game, where a screen has it.
            if (id != ScreenId::five_number && !state.time_trial_mode && chance(0.5)) {
                state.combat_mode = true;
                state.ten_problem_mode = false;
                state.game_mode_code = 3;
            }
            // The welcome screen is closed only for the screens in the table; any other screen
            // opens with the welcome screen still up under it.
            welcome.close_by_program();
            break;
        }
        navigator.open(id);
    }

    // The most recently shown of the windows on screen.
    Screen* top_screen(const std::vector<Screen*>& screens)
    {
        // New visible screens join the end of shown_order_, and screens that are no longer visible
        // are removed. The back of the list is therefore the screen seen most recently.
        for (Screen* screen : screens)
            if (std::find(shown_order_.begin(), shown_order_.end(), screen) == shown_order_.end())
                shown_order_.push_back(screen);
        for (auto it = shown_order_.begin(); it != shown_order_.end();) {
            if (std::find(screens.begin(), screens.end(), *it) == screens.end())
                it = shown_order_.erase(it);
            else
                ++it;
        }
        return shown_order_.empty() ? nullptr : shown_order_.back();
    }

    // Covers every visible widget of positive size under the screen, however deeply nested; menu
    // bars and menus are left out.
    std::vector<QWidget*> clickable_widgets(Screen* screen)
    {
        std::vector<QWidget*> widgets;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
                continue;
            // Menus are walked through their entries.
            if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget))
                continue;
            widgets.push_back(widget);
        }
        return widgets;
    }

    static void collect_entries(const QList<QAction*>& actions, std::vector<QAction*>& entries)
    {
        for (QAction* action : actions) {
            if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
                continue;
            // Submenus are walked into rather than triggered, so only leaf entries can be picked.
            if (QMenu* menu = action->menu())
                collect_entries(menu->actions(), entries);
            else
                entries.push_back(action);
        }
    }

    static std::string describe(const QWidget* widget)
    {
        std::string name = widget->objectName().toStdString();
        if (name.empty())
            name = widget->metaObject()->className();
        return name + " on " + widget->window()->objectName().toStdString();
    }

    // Draws one event and performs it; returns what it did.
    std::string act()
    {
        // The answers the next message boxes will get.
        program_->dialogs.answers.clear();
        // Three fresh answers for each event, each one true with a chance of 5%.
        for (int i = 0; i < 3; ++i)
            program_->dialogs.answers.push_back(chance(0.05));

        std::vector<Screen*> screens = program_->visible_screens();
        // The roll splits the 100 values as follows: 0 to 21 passes time, 22 to 70 is a click, 71
        // to 74 a double-click, 75 to 78 a menu entry, 79 to 91 a key, 92 to 97 typed text and 98
        // to 99 a close request.
        const int roll = below(100);
        if (screens.empty() || roll < 22)
            return advance_time();
        // Mostly the window that came up last, as a player would; a disabled
        // window takes no input, so it is rarely worth a try.
        Screen* screen = pick(screens);
        // 70% of the time the input goes to the top screen. Otherwise a disabled pick is swapped
        // for the top screen 90% of the time.
        if (Screen* top = top_screen(screens); top && chance(0.7))
            screen = top;
        else if (!screen->isEnabled() && chance(0.9))
            screen = top ? top : screen;
        // Menu entries and close boxes mostly end the game under way, so they
        // come seldom enough for games to be finished.
        if (roll < 71)
            return click(screen, false);
        if (roll < 75)
            return click(screen, true);
        if (roll < 79)
            return menu_entry(screen);
        if (roll < 92)
            return key(screen);
        if (roll < 98)
            return type_text(screen);
        return close_request(screen);
    }

    std::string advance_time()
    {
        const int roll = below(100);
        // 60% of rolls add 10 to 309 ms, 32% add 300 to 5299 ms and 8% add 5000 to 64999 ms.
        const long long ms = roll < 60 ? 10 + below(300) : roll < 92 ? 300 + below(5000) : 5000 + below(60000);
        program_->time.advance(ms);
        return "time +" + std::to_string(ms) + " ms";
    }

    std::string click(Screen* screen, bool twice)
    {
        std::vector<QWidget*> widgets = clickable_widgets(screen);
        // Mostly where the hand pointer says a click does something, so that
        // games get played and finished; sometimes anywhere.
        std::vector<QWidget*> handy;
        for (QWidget* widget : widgets)
            if (widget->isEnabled() && widget->cursor().shape() == Qt::PointingHandCursor)
                handy.push_back(widget);
        // 75% of the time the click is limited to enabled widgets that show the pointing-hand
        // cursor.
        if (!handy.empty() && chance(0.75))
            widgets.swap(handy);
        if (widgets.empty())
            return advance_time();
        QWidget* widget = pick(widgets);
        // A random point inside the widget, each coordinate lying in 0 to size - 1.
        QPoint at(below(widget->width()), below(widget->height()));
        // A list is double-clicked on one of its entries.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
            twice && view && view->viewport() == widget && view->model() && view->model()->rowCount() > 0) {
            // A row drawn at random in column 0; the double-click goes to the centre of that row's
            // visual rectangle.
            const QModelIndex index = view->model()->index(below(view->model()->rowCount()), 0);
            at = view->visualRect(index).center();
        }
        const std::string what = std::string(twice ? "double-click " : "click ") + describe(widget) + " at " +
                                 std::to_string(at.x()) + "," + std::to_string(at.y());
        // The press may close the screen and delete the widget, so the release and the
        // double-click are sent only while the QPointer still holds it.
        QPointer<QWidget> alive(widget);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        if (alive)
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
        if (twice && alive)
            QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        return what;
    }

    std::string menu_entry(Screen* screen)
    {
        std::vector<QAction*> entries;
        // A screen without a menu widget yields no entries and falls back to a key press.
        if (screen->menuWidget())
            collect_entries(screen->menuBar()->actions(), entries);
        if (entries.empty())
            return key(screen);
        QAction* entry = pick(entries);
        const std::string what = "menu " + entry->objectName().toStdString() + " \"" +
                                 entry->text().toStdString() + "\" on " + screen->objectName().toStdString();
        entry->trigger();
        return what;
    }

    std::string key(Screen* screen)
    {
        static const Qt::Key keys[] = {Qt::Key_P,      Qt::Key_Q,     Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                                       Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
                                       Qt::Key_Down,   Qt::Key_A,     Qt::Key_1,     Qt::Key_5,      Qt::Key_Backspace,
                                       Qt::Key_Delete, Qt::Key_F1,    Qt::Key_Plus,  Qt::Key_Minus};
        // One of the 19 keys in the table, each with equal chance.
        Qt::Key pressed = keys[below(static_cast<int>(std::size(keys)))];
        // The players' keys come often in a combat game, so that turns get played.
        if (qobject_cast<PuzzleBoard*>(screen) && program_->state.combat_mode && chance(0.5))
            pressed = chance(0.5) ? Qt::Key_P : Qt::Key_Q;
        // The key goes to the focus widget if there is one, otherwise to the screen itself.
        QWidget* target = screen->focusWidget() ? screen->focusWidget() : screen;
        const std::string what = "key " + QKeySequence(pressed).toString().toStdString() + " to " + describe(target);
        QTest::keyClick(target, pressed);
        return what;
    }

    std::string type_text(Screen* screen)
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : screen->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled())
                boxes.push_back(box);
        if (boxes.empty())
            return key(screen);
        static const QString letters = QStringLiteral("Ann LeeBoZo  \"'-,.éÑ\u00df\u4e2d");
        QString text;
        // Between 1 and 12 characters, drawn from a set that includes blanks, quotes, punctuation
        // and non-ASCII letters.
        const int length = 1 + below(12);
        for (int i = 0; i < length; ++i)
            text += letters[below(static_cast<int>(letters.size()))];
        QLineEdit* box = pick(boxes);
        // Key events that carry their text, accents and all.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QString(c), Qt::NoModifier);
        return "type \"" + text.toStdString() + "\" into " + describe(box);
    }

    std::string close_request(Screen* screen)
    {
        const Qt::WindowFlags flags = screen->windowFlags();
        // No close box, nothing to click.
        if (flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowCloseButtonHint))
            return advance_time();
        const std::string what = "close box of " + screen->objectName().toStdString();
        screen->close();
        return what;
    }

    // What must hold after every event; the broken rule, or empty.
    std::string check()
    {
        Program& p = *program_;
        if (!p.timers.failure.empty())
            return p.timers.failure;

        const GameState& s = p.state;
        if (s.games_played_count < 0 || s.problem_number < 0 || s.game_score < 0 || s.time_trial_seconds < 0 ||
            s.roster_count < 0)
            return "a counter of the game state is negative";
        if (s.roster_count != static_cast<int>(s.roster_names.size()))
            return "roster_count does not match the roster";
        if (s.game_number < smallest_game || s.game_number > largest_game)
            return "game_number " + std::to_string(s.game_number) + " names no game";
        if (!hint_delay_on_menu(s.hint_delay_seconds))
            return "hint delay " + std::to_string(s.hint_delay_seconds) + " is on no menu";

        // This matches a caption word followed by a minus sign and a digit: "Score -3" matches,
        // while "Score 3" does not.
        static const QRegularExpression negative_caption(
            QStringLiteral("\\b(Score|Bonus|Left|Time|Problem|Points?|Played|Games?)\\s*-\\s*\\d"));
        // A combat player's score may go below zero.
        static const QRegularExpression combat_status_score(QStringLiteral("^[PQ]'s Score  -?\\d+$"));
        const auto combat_score = [](const QLabel* label) {
            return label->objectName() == QStringLiteral("p_player_score_label") ||
                   label->objectName() == QStringLiteral("q_player_score_label") ||
                   combat_status_score.match(label->text()).hasMatch();
        };
        std::set<QString> shown_names;
        for (Screen* screen : p.visible_screens()) {
            // insert reports false for a name already in the set, which means two visible screens
            // share one object name.
            if (!shown_names.insert(screen->objectName()).second)
                return "two screens named " + screen->objectName().toStdString() + " are shown";
            for (const QLabel* label : screen->findChildren<QLabel*>())
                if (label->isVisible() && negative_caption.match(label->text()).hasMatch() &&
                    !combat_score(label))
                    return "a negative count is shown: \"" + label->text().toStdString() + "\" on " +
                           screen->objectName().toStdString();
        }
        for (ScreenId id : p.navigator.registered_screens()) {
            if (const auto* board = p.navigator.find_as<PuzzleBoard>(id)) {
                if (board->problem_points() < 0 || board->game_total() < 0 || board->trial_seconds_used() < 0)
                    return "a negative counter on " + board->objectName().toStdString();
                const CombatReferee& referee = board->referee();
                // A score above 5, a turn held by both players or more than two buzzes all count
                // as breaking the combat rules.
                if (referee.score(Player::p) > 5 || referee.score(Player::q) > 5)
                    return "a combat score above 5 on " + board->objectName().toStdString();
                if (referee.box(Player::p).has_turn && referee.box(Player::q).has_turn)
                    return "both combat players have the turn on " + board->objectName().toStdString();
                if (referee.buzz_count() > 2)
                    return "a third combat turn on " + board->objectName().toStdString();
            }
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A screen that this program's navigator does not hold belongs to an earlier run, so
            // it is skipped.
            if (auto* screen = qobject_cast<Screen*>(window); screen && program_owns(screen) == false)
                continue;  // a screen of an earlier run of the program, not yet deleted
            // Message boxes are expected to go through the fake dialogs, so any visible top-level
            // QDialog is reported.
            if (qobject_cast<QDialog*>(window) && window->isVisible())
                return "a real dialog box is open";
        }
        // Once the program is running, at least one screen must be visible until program_end
        // records an end.
        if (p.program_end.ended == 0 && p.visible_screens().empty())
            return "no window is shown, yet the program has not ended";
        if (std::string untranslated = check_texts(); !untranslated.empty())
            return untranslated;
        return check_score_file();
    }

    // Every text shown is in the translation baseline, but for the players'
    // names (their own texts, as typed).
    std::string check_texts()
    {
        if (!baseline_)
            return {};
        Program& p = *program_;
        // The player's full name, short name and roster names are exempt, since they come from
        // typed input.
        QStringList names{QString::fromStdString(p.state.player_full_name),
                          QString::fromStdString(p.state.player_name)};
        for (const std::string& name : p.state.roster_names)
            names << QString::fromStdString(name);
        const auto first_uncovered = [&](const QStringList& texts) {
            for (const QString& text : baseline_->uncovered(texts))
                if (!names.contains(text))
                    return text;
            return QString();
        };
        for (Screen* screen : p.visible_screens())
            if (const QString text = first_uncovered(visible_texts(*screen)); !text.isEmpty())
                return "a text outside the translation baseline: \"" + text.toStdString() + "\" on " +
                       screen->objectName().toStdString();
        // dialogs_checked moves forward past each box that passes, so every message box is checked
        // once across events.
        for (; p.dialogs_checked < p.dialogs.shown.size(); ++p.dialogs_checked) {
            const FakeDialogs::Shown& box = p.dialogs.shown[p.dialogs_checked];
            if (const QString text = first_uncovered({box.title, box.text}); !text.isEmpty())
                return "a message box text outside the translation baseline: \"" + text.toStdString() + "\"";
        }
        return {};
    }

    bool program_owns(const Screen* screen) const
    {
        for (ScreenId id : program_->navigator.registered_screens())
            if (program_->navigator.find(id) == screen)
                return true;
        return false;
    }

    // The file only grows, and only by whole records.
    std::string check_score_file()
    {
        const auto file = folder_ / score_file_name;
        std::error_code error;
        // A missing or unreadable file counts as size 0. If the size has not changed, the bytes
        // are taken as unchanged and the file is not read.
        const auto size = std::filesystem::file_size(file, error);
        const std::size_t now = error ? 0 : static_cast<std::size_t>(size);
        if (now == file_bytes_.size())
            return {};
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The old bytes must remain an exact prefix of the new ones.
        if (bytes.size() < file_bytes_.size() || bytes.compare(0, file_bytes_.size(), file_bytes_) != 0)
            return "the score file lost or changed bytes it had";
        std::string_view added(bytes);
        added.remove_prefix(file_bytes_.size());
        // Each added line must end in CRLF and parse as a record. For example, one full record
        // followed by half of another fails with "part of a record".
        while (!added.empty()) {
            const std::size_t end = added.find("\r\n");
            if (end == std::string_view::npos)
                return "the score file grew by part of a record";
            if (!parse_record(added.substr(0, end)))
                return "the score file grew by a line that is no record";
            added.remove_prefix(end + 2);
        }
        // The new content becomes the baseline for the next event's comparison.
        file_bytes_ = bytes;
        return {};
    }

    std::uint64_t seed_;
    long long events_;
    // Events at or after this index are printed. main passes 0 with --trace and the event count
    // without it, which prints nothing; a replay starts printing 40 events before the failure.
    long long trace_from_;
    const TextBaseline* baseline_;
    std::mt19937_64 draw_;
    QTemporaryDir directory_;
    std::filesystem::path folder_;
    std::unique_ptr<Program> program_;
    // Holds screens of the current program only; it is cleared whenever the program is dropped.
    std::vector<Screen*> shown_order_;
    // The score file's bytes as last checked, starting with the four seeded records.
    std::string file_bytes_;
    int restarts_ = 0;
    long long event_ = 0;
};

struct Options {
    std::uint64_t seed = 1;
    int walks = 1;
    long long events = 20000;
    bool trace = false;
    bool require_every_screen = false;
    QString texts;
};

Options parse_options(const QStringList& arguments)
{
    Options options;
    // A flag that takes a value consumes the next argument. Such a flag in last place, or any
    // unknown flag, prints the usage and exits with status 2.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString flag = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        if (flag == "--seed" && has_value)
            options.seed = arguments[++i].toULongLong();
        else if (flag == "--walks" && has_value)
            options.walks = arguments[++i].toInt();
        else if (flag == "--events" && has_value)
            options.events = arguments[++i].toLongLong();
        else if (flag == "--trace")
            options.trace = true;
        else if (flag == "--require-every-screen")
            options.require_every_screen = true;
        else if (flag == "--texts" && has_value)
            options.texts = arguments[++i];
        else {
            std::fprintf(stderr, "usage: ui_exerciser [--seed S] [--walks W] [--events N] [--trace] "
                                 "[--require-every-screen] [--texts TS]\n");
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

// Random clicks and keys mostly land where nothing takes them, and the
// offscreen platform cannot raise a window; Qt says so every time.
void quiet_expected_notes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only these two messages are dropped; every other message is formatted and written to stderr.
    if (message.contains(QStringLiteral("does not support raise()")) ||
        message.contains(QStringLiteral("not accepted by receiving widget")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet_expected_notes);
    // The offscreen platform is used unless QT_QPA_PLATFORM is already set.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    // The walk closes windows constantly, so closing the last one must not make the application
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    const Options options = parse_options(QCoreApplication::arguments());

    std::optional<TextBaseline> baseline;
    if (!options.texts.isEmpty()) {
        baseline.emplace(options.texts);
        if (!baseline->loaded()) {
            std::fprintf(stderr, "ui exerciser: cannot read the translation baseline %s\n", qPrintable(options.texts));
            return 2;
        }
    }
    const TextBaseline* texts = baseline ? &*baseline : nullptr;

    WalkFigures figures;
    const auto started = std::chrono::steady_clock::now();
    for (int w = 0; w < options.walks; ++w) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(w);
        // Walk w uses seed S + w.
        Walk walk(seed, options.events, options.trace ? 0 : options.events, texts);
        const std::optional<Failure> failure = walk.run(figures);
        if (!failure)
            continue;
        std::printf("ui exerciser: FAILED in the walk with seed %llu at event %lld: %s\n",
                    static_cast<unsigned long long>(seed), failure->event, failure->what.c_str());
        std::printf("replaying seed %llu, the last events before the failure:\n", static_cast<unsigned long long>(seed));
        WalkFigures replay_figures;
        // The same seed is run again for exactly failure->event + 1 events, printing the last 41
        // of them. Matching at the same event shows that the failure follows from the seed alone.
        Walk replay(seed, failure->event + 1, std::max(0LL, failure->event - 40), texts);
        const std::optional<Failure> again = replay.run(replay_figures);
        if (again && again->event == failure->event)
            std::printf("the replay fails the same way at event %lld: %s\n", again->event, again->what.c_str());
        else
            std::printf("the replay did not fail the same way: the walk depends on something outside the seed\n");
        std::printf("to replay it: %s --seed %llu --events %lld --trace%s%s\n", argv[0],
                    static_cast<unsigned long long>(seed), failure->event + 1, texts ? " --texts " : "",
                    qPrintable(options.texts));
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // A program with seed 0 is built only to list the registered screens; no event is sent to it.
    Program probe(std::filesystem::temp_directory_path(), 0);
    const std::vector<ScreenId> registered = probe.navigator.registered_screens();
    std::string missing;
    for (ScreenId id : registered)
        if (!figures.shown.count(id))
            missing += " " + screen_name(id);
    std::printf("ui exerciser: %lld events in %d walks (seeds %llu..%llu), 0 failures, %.1f s (%.0f events/s), "
                "slowest event %.1f ms, %d program starts, %lld records written, %lld events in a combat turn, "
                "%zu of %zu screens shown%s%s\n",
                figures.events, options.walks, static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.seed + static_cast<std::uint64_t>(options.walks) - 1), seconds,
                static_cast<double>(figures.events) / seconds, figures.slowest_event_ms, figures.restarts,
                figures.records, figures.combat_turn_events, figures.shown.size(), registered.size(), missing.empty() ? "" : "; never shown:",
                missing.c_str());
    if (figures.unowned_tickers > 0)
        std::printf("  %d timers were made outside a screen's construction and not checked\n", figures.unowned_tickers);
    // The exit status is 1 for missing screens only when --require-every-screen was given; a
    // failed walk already returned 1 above.
    return options.require_every_screen && !missing.empty() ? 1 : 0;
}
