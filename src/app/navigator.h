#pragma once

#include "app/app_context.h"
#include "app/screen_id.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quorvex {

class Screen;

// Creates each screen on first use and keeps it: every screen exists at most
// once. Opening a closed screen runs its load handler and shows it; opening a
// screen that is already showing brings it to the front.
class Navigator {
public:
    using Factory = std::function<std::unique_ptr<Screen>(AppContext&)>;

    explicit Navigator(GameState& state, Services& services);
    ~Navigator();

    void register_screen(ScreenId id, Factory factory);

    // Every screen that has a factory, in id order, and its factory (empty
    // when none); checks that walk all screens start here.
    std::vector<ScreenId> registered_screens() const;
    Factory factory(ScreenId id) const;

    Screen& open(ScreenId id);

    // The screen if it was ever created, else null.
    Screen* find(ScreenId id) const;

    template <class T>
    T* find_as(ScreenId id) const { return dynamic_cast<T*>(find(id)); }

    // Whether the screens show full screen: one choice for the whole game,
    // followed at once by every open screen and by each screen as it opens.
    bool full_screen() const { return full_screen_; }
    void set_full_screen(bool on);

    // Ends the program at once: no close handler runs, nothing is written.
    void end_program();

    AppContext& context() { return context_; }

private:
    Screen& get(ScreenId id);

    AppContext context_;
    std::map<ScreenId, Factory> factories_;
    std::map<ScreenId, std::unique_ptr<Screen>> screens_;
    bool full_screen_ = false;
};

// A screen not built yet: a window with its title, so every route leads somewhere.
std::unique_ptr<Screen> make_placeholder_screen(AppContext& context, const QString& title);

}  // namespace quorvex
