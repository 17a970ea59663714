#include "app/roster.h"

#include "app/game_state.h"
#include "app/services.h"
#include "records/player_history.h"
#include "records/score_file.h"

#include <QCoreApplication>

#include <system_error>

namespace quorvex {

namespace {

void set_roster(GameState& state, std::vector<std::string> names)
{
    state.roster_names = std::move(names);
    state.roster_count = static_cast<int>(state.roster_names.size());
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
        names_ = std::async(std::launch::async, read_roster, directory_);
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
