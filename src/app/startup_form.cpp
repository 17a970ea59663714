#include "app/startup_form.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/name_form.h"
#include "app/navigator.h"
#include "app/services.h"
#include "core/fade.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSvgRenderer>
#include <QSvgWidget>

namespace quorvex {

namespace {

constexpr int window_width = game_surface_size.width();
constexpr int window_height = game_surface_size.height();
constexpr int shadow_offset = 2;  // 30 twips
const QColor background(0, 0, 255);

QLabel* make_splash_label(QWidget* parent, const char* name, const QString& text, const QFont& font, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

void set_text_colour(QLabel* label, Rgb colour)
{
    quorvex::set_text_colour(label, QColor(colour.red, colour.green, colour.blue));
}

}  // namespace

startup_form::startup_form(AppContext& context)
    : Screen(context)
{
    setObjectName(QStringLiteral("startup_form"));
    // Any key leaves the splash, Escape too; F11 is the one key that stays.
    keep_escape_for_screen();
    setWindowTitle(tr("Quorvex"));
    QWidget* surface = make_surface(this, background, window_width, window_height);

    const QFont maker_font = arial(22, true, true);
    const QRect maker_place(0, 34, window_width, 44);
    // Shadows first, so the coloured text lies on top of them.
    vennick_label_black_ = make_splash_label(surface, "vennick_label_black", tr("Vennick Software Presents"),
                                      maker_font, maker_place.translated(shadow_offset, shadow_offset));
    vennick_label_ = make_splash_label(surface, "vennick_label", tr("Vennick Software Presents"), maker_font,
                                maker_place);

    const QFont title_font = arial(66, true);
    const QRect title_place(120, 130, window_width - 240, 130);
    Lumivane_black_label_ = make_splash_label(surface, "Lumivane_black_label", tr("Quorvex"), title_font,
                                       title_place.translated(shadow_offset, shadow_offset));
    Lumivane_label_ = make_splash_label(surface, "Lumivane_label", tr("Quorvex"), title_font, title_place);

    // The bulbs' picture is read when they first show, after the first frame.
    auto make_bulb = [surface](const char* name, int left) {
        auto* bulb = new QSvgWidget(surface);
        bulb->setObjectName(QString::fromUtf8(name));
        bulb->setGeometry(left, 120, 96, 150);
        return bulb;
    };
    bulb_left_ = make_bulb("bulb_left", 24);
    bulb_right_ = make_bulb("bulb_right", window_width - 24 - 96);

    auto* press = make_splash_label(surface, "press_key_label", tr("Press Any Key To Continue"),
                             arial(14, true), QRect(0, 360, window_width, 32));
    set_text_colour(press, {255, 255, 255});

    setFixedSize(window_width, window_height);
    setFocusPolicy(Qt::StrongFocus);
    Timer1_ = services().timers.make_ticker(100, [this] { on_tick(); });
}

startup_form::~startup_form() = default;

void startup_form::load()
{
    Screen::load();
    GameState& s = state();
    s.game_number = -1;
    s.sound_on = true;
    s.combat_mode = false;
    s.time_trial_mode = false;
    s.ten_problem_mode = true;
    s.game_mode_code = 1;
    s.hint_delay_seconds = 15;
    s.no_solution_explained = false;
    s.no_level_chosen_yet = true;
    s.puzzle_instructions_seen = false;
    services().random.reseed();
    for (QLabel* label : {vennick_label_, vennick_label_black_, Lumivane_label_, Lumivane_black_label_})
        set_text_colour(label, {0, 0, 255});
    Lumivane_label_->hide();
    Lumivane_black_label_->hide();
    bulb_left_->hide();
    bulb_right_->hide();
    // The file is read beside the splash screen, from its first tick on, so
    // that a large file does not compete with the first frame; leave() waits
    // for the end.
    prepare_score_file(services());
    roster_reading_.reset();

    tick_count_ = 0;
    Timer1_->start();
}

void startup_form::on_tick()
{
    const int t = ++tick_count_;
    if (t == 1) {
        start_roster_reading();
        services().sound.play(Cue::drumroll);  // sound is always on at this point
    }
    if (t >= 1 && t <= 11) {
        set_text_colour(vennick_label_, fade_colour(t - 1));
        set_text_colour(vennick_label_black_, fade_shadow_colour(t - 1));
    }
    if (t == 13) {
        for (QSvgWidget* bulb : {bulb_left_, bulb_right_})
            if (!bulb->renderer()->isValid())
                bulb->load(QStringLiteral(":/pictures/bulb.svg"));
        bulb_left_->show();
        bulb_right_->show();
    }
    if (t == 42) {
        Lumivane_label_->show();
        Lumivane_black_label_->show();
    }
    if (t >= 42 && t <= 51) {
        set_text_colour(Lumivane_label_, fade_colour(t - 41));
        set_text_colour(Lumivane_black_label_, fade_shadow_colour(t - 41));
    }
    if (t == 73)
        leave();
}

void startup_form::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    leave();
    // A child may keep the key down: its repeats must not type into the name.
    if (auto* sign_in = navigator().find_as<name_form>(ScreenId::name))
        sign_in->ignore_held_key(event->key());
}

void startup_form::close_box(QCloseEvent* event)
{
    // The splash waits while the quit question is open, and after Yes it is
    // gone for good: no sign-in beside the goodbye screen.
    Timer1_->stop();
    Screen::close_box(event);
    if (!event->isAccepted())
        Timer1_->start();
}

void startup_form::start_roster_reading()
{
    if (!roster_reading_)
        roster_reading_ = std::make_unique<RosterReading>(services().working_directory);
}

void startup_form::leave()
{
    Timer1_->stop();
    // A key before the first tick: the reading starts here and is waited for.
    start_roster_reading();
    roster_reading_->finish(state());
    roster_reading_.reset();
    close_by_program();
    navigator().open(ScreenId::name);
}

}  // namespace quorvex
