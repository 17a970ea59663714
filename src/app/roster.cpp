#include "app/roster.h"

#include "app/game_state.h"
#include "app/services.h"
#include "records/player_history.h"
#include "records/score_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quorvex {

namespace {

void set_roster(GameState& state, std::vector<std::string> names)
{
    state.roster_names = std::move(names);
    state.roster_count = static_cast<int>(state.roster_names.size());
}

// The roster, read at a lower priority than the rest of the game: on a
// machine with two cores a large file's read would otherwise take CPU time
// from the first window and the splash animation. Linux keeps a nice value
// per thread; raising one's own needs no privilege.
std::vector<std::string> read_roster_in_background(const std::filesystem::path& directory)
{
#ifdef __linux__
    constexpr int lower_by = 10;
    constexpr int lowest = 19;
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int nice_value = getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority(PRIO_PROCESS, thread, std::min(nice_value + lower_by, lowest));
#endif
    return read_roster(directory);
}

}  // namespace

bool prepare_score_file(Services& services)
{
    if (ensure_score_file(services.working_directory))
        return true;
    // Games would end without their records; better to say so at once.
    services.dialogs.exclamation(
        QCoreApplication::translate("quorvex::roster", "Scores Cannot Be Saved"),
        QCoreApplication::translate(
            "quorvex::roster",
            "Quorvex cannot create or write its score file \"math.txt\" in this folder, so your "
            "scores cannot be saved here.  You can still play, but no game will be recorded.  "
            "To keep your scores, start Quorvex from a folder you are allowed to write to."));
    return false;
}

void build_roster_at_startup(GameState& state, Services& services)
{
    prepare_score_file(services);
    // A file that exists but cannot be written still names its players.
    set_roster(state, read_roster(services.working_directory));
}

RosterReading::RosterReading(std::filesystem::path directory)
    : directory_(std::move(directory))
{
    try {
        names_ = std::async(std::launch::async, read_roster_in_background, directory_);
    } catch (const std::system_error&) {
        // No thread to be had: finish() reads it then.
    }
}

RosterReading::~RosterReading() = default;  // the future waits for the thread

void RosterReading::finish(GameState& state)
{
    set_roster(state, names_.valid() ? names_.get() : read_roster(directory_));
}

}  // namespace quorvex
