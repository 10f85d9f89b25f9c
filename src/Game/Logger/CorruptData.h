#pragma once

#include "Engine/Base/Errors.h"
#include "Game/Logger/Loggers.h"

namespace VEXO::Game {

/// Logs what the local database lacks, and throws it as a `FormatError`.
[[noreturn]] inline void FailOnCorruptData(const std::string& message) {
    Loggers::DefaultLogger.LogError(message);
    throw FormatError(message);
}

} // namespace VEXO::Game
