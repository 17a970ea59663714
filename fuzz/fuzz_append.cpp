// Appending to any existing file: the records already there stay, the new one
// follows them, and nothing of a torn last line survives. Input: the name of
// the record, a zero byte, then the file; without a zero byte the whole input
// is the file and the name is "Ann Lee".
#include "fuzz_support.h"

#include "records/score_file.h"

#include <cstdint>

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string_view name = zero == std::string_view::npos ? "Ann Lee" : input.substr(0, zero);
    const std::string_view file = zero == std::string_view::npos ? input : input.substr(zero + 1);
    // The name's length picks a game, some of them outside the program's games.
    const ProblemRecord record{std::string(name), "12-12-2026", static_cast<int>(name.size() % 20) - 6,
                               name.size() % 2 == 1, static_cast<int>(size % 2000), 15};

    const auto path = fuzz::work_folder() / score_file_name;
    fuzz::write_file(path, file);
    std::vector<ProblemRecord> expected = read_all_records(fuzz::work_folder());
    const bool appended = append_record(fuzz::work_folder(), record);
    const std::string after = fuzz::read_file(path);

    fuzz::require(appended == record_can_be_stored(record), "a record is appended exactly when it can be stored");
    if (!appended) {
        fuzz::require(after == file, "a refused record leaves the file alone");
        return 0;
    }
    const std::size_t whole = file.rfind('\n') == std::string_view::npos ? 0 : file.rfind('\n') + 1;
    fuzz::require(after == std::string(file.substr(0, whole)) + format_record(record),
                  "the append cuts off a torn tail and adds exactly one record");
    expected.push_back(record);
    fuzz::require(read_all_records(fuzz::work_folder()) == expected, "earlier records stay and the new one reads back");
    return 0;
}
