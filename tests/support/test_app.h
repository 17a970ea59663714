#pragma once

#include "app/game_state.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/services.h"
#include "fakes.h"

#include <QTemporaryDir>

#include <memory>

namespace quorvex::testing {

// The whole program on fake services and a temporary working directory.
struct TestApp {
    TestApp();
    ~TestApp();

    std::filesystem::path score_file() const { return services.working_directory / "math.txt"; }
    // Writes the score file with exactly these bytes.
    void write_score_file(const std::string& bytes) const;
    std::string read_score_file() const;

    template <class T>
    T& open(ScreenId id) { return dynamic_cast<T&>(navigator.open(id)); }

    QTemporaryDir directory;
    FakeTime time;
    ScriptedRandom random;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeProgramEnd program_end;
    GameState state;
    Services services;
    Navigator navigator;
};

// Whether the screen has been opened and shows now.
bool visible(TestApp& app, ScreenId id);

}  // namespace quorvex::testing
