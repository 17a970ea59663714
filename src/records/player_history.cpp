#include "records/player_history.h"

#include "app/game_state.h"

#include <string_view>
#include <functional>

namespace quorvex {

namespace {

// Names in order of first appearance. A file of a million records holds a
// few dozen names, so looking a name up is most of the work: an open table
// of indexes into the names, never more than half full.
class RosterBuilder {
public:
    void add(std::string_view player)
    {
        std::size_t slot = std::hash<std::string_view>{}(player) & (slots_.size() - 1);
        for (; slots_[slot] != empty_slot; slot = (slot + 1) & (slots_.size() - 1))
            if (names_[slots_[slot]] == player)
                return;
        slots_[slot] = names_.size();
        names_.emplace_back(player);
        if (names_.size() * 2 > slots_.size())
            grow();
    }
    std::vector<std::string> take() { return std::move(names_); }

private:
    static constexpr std::size_t empty_slot = static_cast<std::size_t>(-1);

    void grow()
    {
        slots_.assign(slots_.size() * 2, empty_slot);
        for (std::size_t index = 0; index < names_.size(); ++index) {
            std::size_t slot = std::hash<std::string_view>{}(names_[index]) & (slots_.size() - 1);
            while (slots_[slot] != empty_slot)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = index;
        }
    }

    std::vector<std::string> names_;
    std::vector<std::size_t> slots_ = std::vector<std::size_t>(64, empty_slot);  // a power of two
};

// Goes through the records of one player as the sign-in restores them.
class PlayerRestorer {
public:
    PlayerRestorer(std::string_view player, bool current_time_trial_mode, int current_hint_delay_seconds)
        : player_(player)
    {
        restored_.time_trial_mode = current_time_trial_mode;
        restored_.hint_delay_seconds = current_hint_delay_seconds;
    }

    void add(const RecordView& record)
    {
        if (record.player != player_)
            return;
        restored_.last_game = record.game;
        restored_.time_trial_mode = record.time_trial;
        // A delay no menu entry shows came from an edited file; its scores
        // still count, but hints come after the usual delay.
        restored_.hint_delay_seconds =
            hint_delay_on_menu(record.hint_delay) ? record.hint_delay : default_hint_delay;
        ++restored_.games_played_count;
        if (record.game > 0)
            restored_.puzzle_instructions_seen = true;
        if (record.time_trial)
            restored_.time_trial_tried = true;
        if (record.game == 0)
            restored_.advanced_instructions_seen = true;
        if (record.game == -1)
            restored_.intermediate_instructions_seen = true;
        if (record.game == 3 || record.game == 4 || record.game == 7 || record.game == 8)
            restored_.no_solution_explained = true;
    }

    const RestoredPlayer& restored() const { return restored_; }

private:
    std::string_view player_;
    RestoredPlayer restored_;
};

}  // namespace

std::vector<std::string> roster_from_records(const std::vector<ProblemRecord>& records)
{
    RosterBuilder roster;
    for (const ProblemRecord& record : records)
        roster.add(record.player);
    return roster.take();
}

std::vector<std::string> read_roster(const std::filesystem::path& directory)
{
    RosterBuilder roster;
    if (!for_each_record(directory, [&roster](const RecordView& record) { roster.add(record.player); }))
        return {};
    return roster.take();
}

RestoredPlayer restore_player(const std::vector<ProblemRecord>& records, const std::string& player,
                              bool current_time_trial_mode, int current_hint_delay_seconds)
{
    PlayerRestorer restorer(player, current_time_trial_mode, current_hint_delay_seconds);
    for (const ProblemRecord& record : records)
        restorer.add(view_of(record));
    return restorer.restored();
}

RestoredPlayer read_restored_player(const std::filesystem::path& directory, const std::string& player,
                                    bool current_time_trial_mode, int current_hint_delay_seconds)
{
    PlayerRestorer restorer(player, current_time_trial_mode, current_hint_delay_seconds);
    if (!for_each_record(directory, [&restorer](const RecordView& record) { restorer.add(record); }))
        return PlayerRestorer(player, current_time_trial_mode, current_hint_delay_seconds).restored();
    return restorer.restored();
}

}  // namespace quorvex
