// How many bytes this process has read through system calls so far, from /proc/self/io: tests compare
// it before and after a step to see how much that step read from files.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace test {

// The process's "rchar" so far; 0 when /proc/self/io cannot be read.
inline std::uint64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

}  // namespace test
