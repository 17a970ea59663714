/*
 * Builds the sign-in window and turns a typed or picked name into the shared player state before
 * handing over to the next screen. The constructor lays out the widgets and wires their signals.
 * load() refills the name list from the game state each time the screen opens. A typed name is
 * checked against the roster and either refused with a message or stored as the player's full and
 * first name before the welcome screen opens. A picked name also restores that player's saved
 * settings from the working directory and resumes the last game when there is one, while the event
 * filter drops repeats of a key marked by ignore_held_key.
 */
#include "app/name_form.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigation.h"
#include "app/navigator.h"
#include "app/services.h"
#include "app/sign_in_name.h"
#include "records/player_history.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvex {

namespace {

// Used both for the surface and for setFixedSize below, so the window can neither be resized nor
// outgrow its surface.
constexpr int window_width = 560;
constexpr int window_height = 470;

// The name up to its first blank: empty when the name begins with one.
std::string first_word(const std::string& full_name)
{
    // find gives npos when there is no blank, and substr then takes the whole string: "Ann Lee"
    // gives "Ann", and "Ann" stays "Ann".
    return full_name.substr(0, full_name.find(' '));
}

}  // namespace

name_form::name_form(AppContext& context)
    : Screen(context)
{
    setObjectName(QStringLiteral("name_form"));
    setWindowTitle(tr("Quorvex"));
    QWidget* surface = make_surface(this, cyan_background, window_width, window_height);

    QLabel* welcome = make_label(surface, "Label1(1)", tr("Welcome to Quorvex"), arial(24, true, true));
    set_text_colour(welcome, heading_blue);
    QLabel* sign_in = make_label(surface, "Label1(0)", tr("Please Sign In"), arial(16, true));
    for (QLabel* label : {welcome, sign_in})
        label->setAlignment(Qt::AlignCenter);
    QLabel* first_time = make_label(
        surface, "Label2",
        tr("First time players, please type your name.  When you're done, click OK."), arial(11, true));

    player_name_textbox_ = new QLineEdit(surface);
    player_name_textbox_->setObjectName(QStringLiteral("player_name_textbox"));
    player_name_textbox_->setFont(arial(12));
    ok_button_ = make_button(surface, "ok_button", tr("OK"), arial(11, true));
    ok_button_->setFixedWidth(80);

    QLabel* otherwise =
        make_label(surface, "Label3", tr("Otherwise, please select your name from the list."), arial(11, true));

    player_name_list_ = new QListWidget(surface);
    player_name_list_->setObjectName(QStringLiteral("player_name_list"));
    player_name_list_->setFont(arial(12));
    // Names appear in alphabetical order, not in the roster's order of first appearance.
    player_name_list_->setSortingEnabled(true);

    exit_command_ = make_button(surface, "exit_command", tr("Exit"), arial(11, true));
    exit_command_->setFixedWidth(100);

    auto* layout = new QVBoxLayout(surface);
    layout->setContentsMargins(36, 20, 36, 20);
    layout->setSpacing(8);
    layout->addWidget(welcome);
    layout->addWidget(sign_in);
    layout->addSpacing(10);
    layout->addWidget(first_time);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(player_name_textbox_);
    name_row->addWidget(ok_button_);
    layout->addLayout(name_row);
    layout->addSpacing(10);
    layout->addWidget(otherwise);
    // Stretch factor 1 gives all spare height to the list, so the other rows keep their natural
    // size.
    layout->addWidget(player_name_list_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(exit_command_);
    layout->addLayout(bottom);

    setFixedSize(window_width, window_height);

    // Lets eventFilter see the text box's key events before the box does, which is how held-key
    // repeats are swallowed.
    player_name_textbox_->installEventFilter(this);
    // Any change, even clearing the box, enables OK; an empty name is caught only when it is
    // submitted.
    connect(player_name_textbox_, &QLineEdit::textChanged, this, [this] { ok_button_->setEnabled(true); });
    // Enter in the box and the OK button take the same path, so both are checked the same way.
    connect(player_name_textbox_, &QLineEdit::returnPressed, this, &name_form::new_player_sign_in);
    connect(ok_button_, &QPushButton::clicked, this, &name_form::new_player_sign_in);
    connect(player_name_list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { returning_player_sign_in(item->text()); });
    connect(exit_command_, &QPushButton::clicked, this, &name_form::exit_clicked);
}

void name_form::load()
{
    Screen::load();
    // OK starts disabled on every opening, until the first edit.
    ok_button_->setEnabled(false);
    // Cleared first so that opening the screen again does not list each name twice.
    player_name_list_->clear();
    const GameState& s = state();
    // Only the first roster_count entries of roster_names are listed.
    for (int i = 0; i < s.roster_count; ++i)
        player_name_list_->addItem(QString::fromStdString(s.roster_names[static_cast<std::size_t>(i)]));
    player_name_textbox_->setFocus();
}

bool name_form::eventFilter(QObject* watched, QEvent* event)
{
    const bool key_event = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Acts only while a key is marked and only on key events for the text box; everything else
    // goes straight to the base filter.
    if (held_key_ != 0 && watched == player_name_textbox_ && key_event) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Swallowing the event keeps auto-repeats of the marked key, both press and release, from
        // typing into the box.
        if (key->key() == held_key_ && key->isAutoRepeat())
            return true;
        // The first real press or release of any key clears the mark for good, until
        // ignore_held_key is called again.
        held_key_ = 0;  // let go, or another key pressed: from now on every key types
    }
    return Screen::eventFilter(watched, event);
}

void name_form::new_player_sign_in()
{
    const GameState& s = state();
    // The check sees only the first roster_count names, the same ones load() listed.
    const NewPlayerName checked = check_new_player_name(
        player_name_textbox_->text(), std::span(s.roster_names).first(static_cast<std::size_t>(s.roster_count)));
    // Every problem shows its message and returns before any state changes; only a name without
    // problems goes on.
    switch (checked.problem) {
    case NameProblem::none:
        break;
    case NameProblem::empty:
        refuse(tr("Name"), tr("You must enter your name to play!"));
        return;
    case NameProblem::quotation_mark:
        refuse(tr("Name"), tr("Sorry, your name cannot contain a quotation mark (\").  "
                              "Please type your name without it."));
        return;
    case NameProblem::cannot_be_stored:
        refuse(tr("Name"), tr("Sorry, your name must fit on one line.  Please type it again."));
        return;
    case NameProblem::already_used:
        refuse(tr("Name Error"), tr("Sorry, your first name is already being used by another "
                                    "player.  Please enter your first and last name."));
        return;
    }

    // The names are stored before the welcome screen opens, so its load sees them.
    cue(Cue::musica);
    state().player_full_name = checked.full_name;
    state().player_name = first_word(checked.full_name);
    // Closing under program control keeps the close handler from asking whether to quit.
    close_by_program();
    navigator().open(ScreenId::welcome);
}

void name_form::refuse(const QString& title, const QString& text)
{
    services().dialogs.exclamation(title, text);
    // OK stays disabled until the text changes, though Enter in the box still submits.
    ok_button_->setEnabled(false);
    // Tab then moves from the box to OK.
    setTabOrder(player_name_textbox_, ok_button_);
    player_name_textbox_->setFocus();
}

void name_form::returning_player_sign_in(const QString& name)
{
    cue(Cue::musica);
    GameState& s = state();
    s.player_full_name = name.toStdString();
    s.player_name = first_word(s.player_full_name);

    // The current time-trial mode and hint delay go in with the name; every field copied below
    // comes back from this result.
    const RestoredPlayer restored = read_restored_player(services().working_directory, s.player_full_name,
                                                         s.time_trial_mode, s.hint_delay_seconds);
    s.puzzle_instructions_seen = restored.puzzle_instructions_seen;
    s.no_solution_explained = restored.no_solution_explained;
    s.advanced_instructions_seen = restored.advanced_instructions_seen;
    s.intermediate_instructions_seen = restored.intermediate_instructions_seen;
    s.time_trial_tried = restored.time_trial_tried;
    s.games_played_count = restored.games_played_count;
    s.time_trial_mode = restored.time_trial_mode;
    s.hint_delay_seconds = restored.hint_delay_seconds;
    s.game_number = restored.last_game;
    // The two modes are kept as opposites, and the mode code follows them: 2 for time trial, 1
    // otherwise.
    s.ten_problem_mode = !s.time_trial_mode;
    s.game_mode_code = s.time_trial_mode ? 2 : 1;

    close_by_program();
    // A player with a last game above zero goes straight to the level dispatch for the game_number
    // just restored, skipping the tutorial check that a pick from a menu makes; otherwise the
    // welcome screen opens.
    if (restored.last_game > 0)
        open_puzzle_level(context());
    else
        navigator().open(ScreenId::welcome);
}

void name_form::exit_clicked()
{
    cue(Cue::musica);
    // The program ends only when the player answers yes; the sound cue plays either way.
    if (ask_quit())
        navigator().end_program();
}

}  // namespace quorvex
