#pragma once

#include "app/game_state.h"
#include "app/navigator.h"
#include "app/real_services.h"
#include "core/system_random.h"

#include <filesystem>

namespace quorvex {

// The game as main() runs it: the real services, the shared state and every
// screen. Needs a QApplication.
class Program {
public:
    explicit Program(const std::filesystem::path& working_directory);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the splash screen.
    void start();

private:
    SteadyClock clock_;
    QtTimerFactory timers_;
    SystemRandom random_;
    QtSound sound_;
    MessageBoxDialogs dialogs_;
    QtProgramEnd program_end_;
    Services services_;
    GameState state_;
    Navigator navigator_;
};

}  // namespace quorvex
