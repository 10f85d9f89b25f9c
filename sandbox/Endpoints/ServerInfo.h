#pragma once

#include <cstddef>

namespace VEXO::Sandbox {

/// How much of the client's log the sandbox keeps in its data folder.
struct ClientLogLimits {
    static constexpr auto FileName = "client-log.jsonl";
    /// Added to the name of the file that a full one becomes.
    static constexpr auto PreviousSuffix = ".1";
    static constexpr std::size_t LargestRecord = 32 << 10;
    static constexpr std::size_t LargestFile = 4 << 20;
};

} // namespace VEXO::Sandbox
