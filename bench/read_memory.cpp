// One reading of a score file and nothing more; prints the peak resident
// size of the process in bytes, so that against "none" it shows what the
// reading costs:
//   read_memory generate COUNT FOLDER   writes a file of COUNT records
//   read_memory none|raw|roster|summary|sign_in FOLDER
#include "peak_memory.h"
#include "score_file_uses.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0) {
        bench::write_score_file(argv[3], std::stol(argv[2]));
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s generate COUNT FOLDER | none|raw|roster|summary|sign_in FOLDER\n", argv[0]);
        return 2;
    }
    const std::string use = argv[1];
    const std::filesystem::path folder = argv[2];
    if (use == "raw")
        benchmark::DoNotOptimize(bench::sized_read(folder / quorvex::score_file_name));
    else if (use == "roster")
        benchmark::DoNotOptimize(bench::read_roster(folder));
    else if (use == "summary")
        benchmark::DoNotOptimize(bench::read_summary(folder));
    else if (use == "sign_in")
        benchmark::DoNotOptimize(bench::read_sign_in(folder));
    else if (use != "none")
        return 2;
    std::printf("%lld\n", bench::peak_resident_bytes());
    return 0;
}
