// Any bytes as "math.txt": the reader never takes more records than there are
// line ends, and every record it takes is one the writer would write so that
// it reads back the same.
#include "fuzz_support.h"

#include "records/score_file.h"

#include <algorithm>
#include <cstdint>

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::write_file(fuzz::work_folder() / score_file_name, bytes);
    const std::vector<ProblemRecord> records = read_all_records(fuzz::work_folder());

    const auto line_ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    fuzz::require(records.size() <= line_ends, "no more records than line ends");
    for (const ProblemRecord& record : records) {
        fuzz::require(record_can_be_stored(record), "a record read can be written");
        std::string line = format_record(record);
        fuzz::require(line.ends_with("\r\n"), "a written record ends with CR LF");
        line.resize(line.size() - 2);
        fuzz::require(parse_record(line) == record, "a record read is written and read back equal");
    }
    fuzz::require(fuzz::read_file(fuzz::work_folder() / score_file_name) == bytes, "reading leaves the file alone");
    return 0;
}
