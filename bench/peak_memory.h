#pragma once

#include <cstdio>
#include <cstring>

namespace bench {

// The peak resident size of this program since it was started, in bytes;
// -1 when unknown. Unlike getrusage(), it leaves out what the parent had in
// memory before the exec.
inline long long peak_resident_bytes()
{
    long long kilobytes = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                std::sscanf(line + 6, "%lld", &kilobytes);
        std::fclose(status);
    }
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

}  // namespace bench
