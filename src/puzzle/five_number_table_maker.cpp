// Run when the program is built: writes the C++ source of known_candidates,
// the targets of every level for every set of five numbers from 1 to 18, so
// that a deal looks them up instead of counting them (two enumerations an
// attempt).
#include "puzzle/five_number_reach.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    using namespace quorvex::five_number;
    if (argc != 2) {
        std::fprintf(stderr, "usage: five_number_table_maker OUTPUT.cpp\n");
        return 2;
    }
    std::vector<CandidateMasks> table(set_count);
    std::array<int, 5> n{};
    for (n[0] = 1; n[0] <= 18; ++n[0])
        for (n[1] = n[0] + 1; n[1] <= 18; ++n[1])
            for (n[2] = n[1] + 1; n[2] <= 18; ++n[2])
                for (n[3] = n[2] + 1; n[3] <= 18; ++n[3])
                    for (n[4] = n[3] + 1; n[4] <= 18; ++n[4])
                        table[static_cast<std::size_t>(set_index(n))] = candidate_masks(n);

    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by five_number_table_maker when the program is built.\n"
                      "#include \"puzzle/five_number_reach.h\"\n\n"
                      "namespace quorvex::five_number {\n\n"
                      "const std::array<CandidateMasks, set_count> known_candidates{{\n");
    for (const CandidateMasks& masks : table)
        std::fprintf(out, "    {0x%llxULL, 0x%llxULL, 0x%llxULL, 0x%llxULL},\n",
                     static_cast<unsigned long long>(masks[0]), static_cast<unsigned long long>(masks[1]),
                     static_cast<unsigned long long>(masks[2]), static_cast<unsigned long long>(masks[3]));
    std::fprintf(out, "}};\n\n}  // namespace quorvex::five_number\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
