/*
 * Builds the whole program on fakes and a temporary directory, and reads or writes its score file
 * byte for byte.
 */
#include "test_app.h"

#include "app/screen_registry.h"

#include <fstream>
#include <iterator>

namespace quorvex::testing {

// Members are built in declaration order, so the temporary directory, the fakes and the state
// exist before services and navigator are built from them.
TestApp::TestApp()
    : services{time, time, random, sound, dialogs, program_end,
               std::filesystem::path(directory.path().toStdString())}
    , navigator(state, services)
{
    register_all_screens(navigator);
}

TestApp::~TestApp() = default;

void TestApp::write_score_file(const std::string& bytes) const
{
    std::ofstream out(score_file(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TestApp::read_score_file() const
{
    std::ifstream in(score_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool visible(TestApp& app, ScreenId id)
{
    Screen* screen = app.navigator.find(id);
    // A screen that was never opened is not found and counts as not visible.
    return screen && screen->isVisible();
}

}  // namespace quorvex::testing
