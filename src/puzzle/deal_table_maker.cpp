// Run when the program is built: writes the C++ source of the tables the
// deals look up instead of counting, for every set of numbers they can draw:
// what three numbers from 1 to 18 reach (and by one way only), what four
// numbers from 1 to 12 reach, and the targets of each level for five numbers
// from 1 to 18.
#include "puzzle/five_number_reach.h"
#include "puzzle/four_number_reach.h"
#include "puzzle/number_sets.h"
#include "puzzle/three_number_reach.h"

#include <cstdio>
#include <vector>

namespace {

using quorvex::each_set;
using quorvex::set_index;

// Writes one aggregate initializer row in hex with a ULL suffix; for masks {1, 255} and count 2 it
// writes "    {0x1ULL, 0xffULL},".
void write_masks(std::FILE* out, const std::uint64_t* masks, int count)
{
    std::fprintf(out, "    {");
    for (int k = 0; k < count; ++k)
        std::fprintf(out, "%s0x%llxULL", k == 0 ? "" : ", ", static_cast<unsigned long long>(masks[k]));
    std::fprintf(out, "},\n");
}

}  // namespace

// Takes the output path as its only argument. It returns 2 on wrong usage, and 1 when the file
// cannot be opened or closed.
int main(int argc, char** argv)
{
    namespace three = quorvex::three_number;
    namespace four = quorvex::four_number;
    namespace five = quorvex::five_number;
    if (argc != 2) {
        std::fprintf(stderr, "usage: deal_table_maker OUTPUT.cpp\n");
        return 2;
    }
    // Each vector is sized by set_count and filled at set_index, so the rows come out in index
    // order whatever order each_set visits the sets in.
    std::vector<three::SetMasks> three_table(three::set_count);
    each_set<3>(18, [&](const std::array<int, 3>& set) { three_table[set_index(set)] = three::set_masks(set); });
    std::vector<four::ReachMasks> four_table(four::set_count);
    each_set<4>(12, [&](const std::array<int, 4>& set) { four_table[set_index(set)] = four::reach_masks(set); });
    std::vector<five::CandidateMasks> five_table(five::set_count);
    each_set<5>(18, [&](const std::array<int, 5>& set) { five_table[set_index(set)] = five::candidate_masks(set); });

    // All tables are computed before the file is opened.
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by deal_table_maker when the program is built.\n"
                      "#include \"puzzle/five_number_reach.h\"\n"
                      "#include \"puzzle/four_number_reach.h\"\n"
                      "#include \"puzzle/three_number_reach.h\"\n\n"
                      "const std::array<quorvex::three_number::SetMasks, quorvex::three_number::set_count>\n"
                      "    quorvex::three_number::known_sets{{\n");
    for (const three::SetMasks& masks : three_table) {
        // This order must match the member order of SetMasks, because the output initializes it by
        // aggregate.
        const std::uint64_t fields[] = {masks.reach, masks.one_way, masks.wide_reach, masks.wide_one_way,
                                        masks.level_one};
        write_masks(out, fields, 5);
    }
    std::fprintf(out, "}};\n\n"
                      "const std::array<quorvex::four_number::ReachMasks, quorvex::four_number::set_count>\n"
                      "    quorvex::four_number::known_reach{{\n");
    for (const four::ReachMasks& masks : four_table) {
        const std::uint64_t fields[] = {masks.level_one, masks.general, masks.unbounded};
        write_masks(out, fields, 3);
    }
    std::fprintf(out, "}};\n\n"
                      "const std::array<quorvex::five_number::CandidateMasks, quorvex::five_number::set_count>\n"
                      "    quorvex::five_number::known_candidates{{\n");
    for (const five::CandidateMasks& masks : five_table)
        write_masks(out, masks.data(), 4);
    std::fprintf(out, "}};\n");
    // A failed close also counts as failure, so a build does not accept a file whose final write
    // failed.
    return std::fclose(out) == 0 ? 0 : 1;
}
