#pragma once

#include <fstream>
#include <string>

namespace VEXO::Bench {

/// The process's peak resident memory so far, in kB.
inline long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

} // namespace VEXO::Bench
