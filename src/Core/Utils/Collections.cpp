/*
 * Writes a failed look-up to the default logger as a warning and returns, so the calling template
 * can still answer with null or a default.
 */
#include "Core/Utils/Collections.h"

#include "Core/Logger/Loggers.h"

#include <fmt/core.h>

namespace VEXO::Core {

void WarnOfMissingKey(std::string_view key) {
    Loggers::DefaultLogger.LogWarning(fmt::format("The given key '{}' was not present in the dictionary:\n", key));
}

void WarnOfMissingIndex(std::int64_t index) {
    Loggers::DefaultLogger.LogWarning(fmt::format("The given index '{}' was not present in the list:\n", index));
}

} // namespace VEXO::Core
