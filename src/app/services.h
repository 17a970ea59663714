#pragma once

#include "core/clock.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/ticker.h"

#include <QString>

#include <filesystem>

namespace quorvex {

// The platform's standard message boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // OK box with the information icon.
    virtual void information(const QString& title, const QString& text) = 0;
    // OK box with the exclamation icon.
    virtual void exclamation(const QString& title, const QString& text) = 0;
    // Yes/No box with the question icon and No as the default; true for Yes.
    virtual bool ask_yes_no(const QString& title, const QString& text) = 0;
};

// Ending the program at once: every window closes, no close handler runs.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end_now() = 0;
};

// Everything with an outside effect, handed to the screens at construction.
struct Services {
    Clock& clock;
    TimerFactory& timers;
    Random& random;
    Sound& sound;
    Dialogs& dialogs;
    ProgramEnd& program_end;
    // Where "math.txt" and the wave files are looked up.
    std::filesystem::path working_directory;
};

}  // namespace quorvex
