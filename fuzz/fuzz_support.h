#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex::fuzz {

// A folder of this process's own for "math.txt", removed at exit.
const std::filesystem::path& work_folder();

void write_file(const std::filesystem::path& file, std::string_view bytes);
std::string read_file(const std::filesystem::path& file);

// A broken property: say which, and stop so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* property)
{
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

inline void require(bool holds, const char* property)
{
    if (!holds)
        fail(property);
}

}  // namespace quorvex::fuzz
