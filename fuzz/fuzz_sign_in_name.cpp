// The new-player sign-in: any typed text (as UTF-16, lone surrogates
// included) against a roster. A name it accepts can be stored and reads back
// as stored, and clashes with no roster name in any letter case. Input: roster
// names separated by line feeds, a zero byte, then the typed text's UTF-16.
#include "fuzz_support.h"

#include "app/sign_in_name.h"
#include "records/score_file.h"

#include <QString>

#include <cstdint>
#include <vector>

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    std::vector<std::string> roster;
    std::string_view typed_bytes = input;
    if (zero != std::string_view::npos) {
        std::string_view names = input.substr(0, zero);
        typed_bytes = input.substr(zero + 1);
        for (std::size_t end; (end = names.find('\n')) != std::string_view::npos; names.remove_prefix(end + 1))
            roster.emplace_back(names.substr(0, end));
        roster.emplace_back(names);
    }
    QString typed;
    for (std::size_t i = 0; i + 1 < typed_bytes.size(); i += 2)
        typed += QChar(static_cast<char16_t>(static_cast<unsigned char>(typed_bytes[i])
                                             | static_cast<unsigned char>(typed_bytes[i + 1]) << 8));

    const NewPlayerName checked = check_new_player_name(typed, roster);
    if (typed.isEmpty())
        fuzz::require(checked.problem == NameProblem::empty, "an empty name is refused as empty");
    if (checked.problem != NameProblem::none)
        return 0;
    fuzz::require(name_can_be_stored(checked.full_name), "a name the sign-in accepts can be stored");
    const ProblemRecord record{checked.full_name, "12-12-2026", 1, false, 900, 15};
    std::string line = format_record(record);
    line.resize(line.size() - 2);
    fuzz::require(parse_record(line) == record, "the accepted name reads back as stored");
    const QString stored = QString::fromStdString(checked.full_name).toLower();
    for (const std::string& name : roster)
        fuzz::require(QString::fromStdString(name).toLower() != stored, "an accepted name is no roster name");
    return 0;
}
