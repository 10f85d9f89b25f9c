#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VEXO::inline Engine {

/// A program's options: flags that stand alone, and options that take the next argument as their value.
class CommandLine {
public:
    CommandLine& Flag(std::string name, bool& target) {
        _flags.emplace_back(std::move(name), &target);
        return *this;
    }
    CommandLine& Value(std::string name, std::string& target) {
        _values.emplace_back(std::move(name), &target);
        return *this;
    }

    /// Sets the targets in the order given; a later value replaces an earlier one. An unknown name, or an option
    /// whose value is missing, is an `ArgumentError` that points to --help.
    void Parse(const std::vector<std::string>& arguments) const;

    /// Runs `program` on the arguments after the program's own name. What it throws is printed as "name: what" on
    /// the error stream; the answer is the exit status, 0 or 1.
    static int Run(std::string_view name, int argc, char** argv,
                   const std::function<void(const std::vector<std::string>&)>& program);

private:
    std::vector<std::pair<std::string, bool*>> _flags;
    std::vector<std::pair<std::string, std::string*>> _values;
};

} // namespace VEXO::inline Engine
