/*
 * Gives each fuzz target one scratch folder per process, made on the first call to work_folder and
 * removed at exit, so every input rewrites the same file there. write_file replaces a file's bytes
 * exactly and stops the run if the write did not complete, and read_file returns whatever bytes
 * the file holds.
 */
#include "fuzz_support.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace quorvex::fuzz {

namespace {

struct Folder {
    Folder()
    {
        // A file rewritten from scratch for every input is far quicker in
        // memory than on a disk.
        std::error_code error;
        // The error_code overload means a missing or unreadable /dev/shm falls back to the system
        // temporary folder instead of throwing.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "quorvex_fuzz_XXXXXX").string();
        // mkdtemp replaces the six X's in place, which is why the pattern is a mutable string
        // whose data() is passed.
        if (!::mkdtemp(pattern.data()))
            fail("a temporary folder can be made");
        path = pattern;
    }
    ~Folder()
    {
        // The error_code overload keeps removal at exit from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& work_folder()
{
    // A function-local static is made on the first call and destroyed at program exit, giving one
    // folder per process.
    static const Folder folder;
    return folder.path;
}

void write_file(const std::filesystem::path& file, std::string_view bytes)
{
    // trunc makes each input replace the whole previous content rather than add to it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(out.good(), "the test file can be written");
}

std::string read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quorvex::fuzz
