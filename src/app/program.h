#pragma once

#include "app/game_state.h"
#include "app/module_sound.h"
#include "app/navigator.h"
#include "app/real_services.h"
#include "core/system_random.h"

#include <filesystem>

namespace quorvex {

// The game as main() runs it: the real services, the shared state and every
// screen. Needs a QApplication.
class Program {
public:
    // `sound_module` is the sound module's file, empty when there is none.
    Program(const std::filesystem::path& working_directory, const QString& sound_module);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the splash screen; the sound module loads once it is on screen.
    void start();

private:
    SteadyClock clock_;
    QtTimerFactory timers_;
    SystemRandom random_;
    ModuleSound sound_;
    MessageBoxDialogs dialogs_;
    QtProgramEnd program_end_;
    Services services_;
    GameState state_;
    Navigator navigator_;
};

}  // namespace quorvex
