/*
 * Keeps a factory and at most one live instance for each screen id. get() builds a screen on first
 * request through its factory and keeps it until the navigator is destroyed. open() loads, sizes
 * and shows a hidden screen, and only then brings it to the front. All screens share the one
 * AppContext held here, whose navigator refers back to this object.
 */
#include "app/navigator.h"

#include "app/screen.h"
#include "app/services.h"

#include <QLabel>

#include <stdexcept>

namespace quorvex {

Navigator::Navigator(GameState& state, Services& services)
    : context_{state, services, *this}
{
}

Navigator::~Navigator() = default;

void Navigator::register_screen(ScreenId id, Factory factory)
{
    // Registering an id again replaces its factory; a screen already built from the old one stays.
    factories_[id] = std::move(factory);
}

std::vector<ScreenId> Navigator::registered_screens() const
{
    std::vector<ScreenId> ids;
    // The map iterates in key order, which gives the id order the header promises.
    for (const auto& [id, factory] : factories_)
        ids.push_back(id);
    return ids;
}

Navigator::Factory Navigator::factory(ScreenId id) const
{
    const auto found = factories_.find(id);
    return found == factories_.end() ? Factory() : found->second;
}

Screen& Navigator::get(ScreenId id)
{
    auto found = screens_.find(id);
    if (found != screens_.end())
        return *found->second;
    auto factory = factories_.find(id);
    // Asking for an id that has no factory is a logic error, not a placeholder.
    if (factory == factories_.end())
        throw std::logic_error("no screen registered for this id");
    // The find above failed, so this insertion always adds a new entry.
    auto [inserted, ok] = screens_.emplace(id, factory->second(context_));
    return *inserted->second;
}

Screen& Navigator::open(ScreenId id)
{
    Screen& screen = get(id);
    // Only a hidden screen is loaded again, so opening a visible one keeps its state. Load runs
    // before centring, so the size measured is that of the loaded contents.
    if (!screen.isVisible()) {
        screen.load();
        screen.follow_view_mode();
        screen.centre();
        screen.show();
    }
    // A minimised screen is restored before raising, or the raise would not show it.
    if (screen.isMinimized())
        screen.showNormal();
    screen.raise();
    screen.activateWindow();
    return screen;
}

Screen* Navigator::find(ScreenId id) const
{
    auto found = screens_.find(id);
    return found == screens_.end() ? nullptr : found->second.get();
}

void Navigator::set_full_screen(bool on)
{
    full_screen_ = on;
    // Every screen built so far follows at once, hidden ones too, so each is already in the chosen
    // mode when it next opens.
    for (const auto& [id, screen] : screens_)
        screen->follow_view_mode();
}

void Navigator::end_program()
{
    context_.services.program_end.end_now();
}

namespace {

class PlaceholderScreen final : public Screen {
public:
    PlaceholderScreen(AppContext& context, const QString& title)
        : Screen(context)
    {
        setWindowTitle(title);
        auto* label = new QLabel(title, this);
        label->setAlignment(Qt::AlignCenter);
        setCentralWidget(label);
        // An explicit size, which centring uses instead of the contents' size.
        resize(480, 200);
    }
};

}  // namespace

std::unique_ptr<Screen> make_placeholder_screen(AppContext& context, const QString& title)
{
    return std::make_unique<PlaceholderScreen>(context, title);
}

}  // namespace quorvex
