/*
 * Looks up arguments by exact name in the registered flags and values and writes through the
 * stored pointers, so the targets must outlive the parse. Targets set before a bad argument keep
 * their new values.
 */
#include "Engine/Base/CommandLine.h"

#include "Engine/Base/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace VEXO::inline Engine {

void CommandLine::Parse(const std::vector<std::string>& arguments) const {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        const auto named = [&](const auto& option) { return option.first == name; };
        if (const auto flag = std::ranges::find_if(_flags, named); flag != _flags.end()) {
            *flag->second = true;
            continue;
        }
        const auto value = std::ranges::find_if(_values, named);
        if (value == _values.end())
            throw ArgumentError("unknown option " + name + " (see --help)");
        // Stepping on here makes the loop skip the value, which is taken as it stands even if it
        // looks like an option: `--out --help` stores "--help" under a value option `--out`.
        if (++argument == arguments.end())
            throw ArgumentError(name + " needs a value (see --help)");
        *value->second = *argument;
    }
}

int CommandLine::Run(std::string_view name, int argc, char** argv,
                     const std::function<void(const std::vector<std::string>&)>& program) {
    try {
        program({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

} // namespace VEXO::inline Engine
