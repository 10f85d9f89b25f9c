/*
 * Runs a neighbouring program through the shell, turns its text into named numbers, and supplies
 * the load average and median that go with such figures.
 */
#include "bench/Floor.h"

#include "Engine/Base/Errors.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace VEXO::Bench {

std::string RunBeside(const std::string& program, const std::vector<std::string>& arguments) {
    // The link names the running binary, so the working directory doesn't matter.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    std::string command = "exec '" + path.string() + "'";
    for (const auto& argument : arguments)
        command += " '" + argument + "'";
    FILE* output = ::popen(command.c_str(), "r");
    if (!output)
        throw InvalidOperationError("Cannot start " + path.string());
    std::string text;
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
        text.append(buffer, read);
    // A missing program shows up here, not at popen, which succeeds once the shell starts.
    if (::pclose(output) != 0)
        throw InvalidOperationError(path.string() + " failed");
    return text;
}

std::map<std::string, double> Figures(const std::string& output) {
    std::map<std::string, double> figures;
    std::istringstream lines(output);
    std::string name;
    // Reading ends at the first pair that doesn't parse; a repeated name keeps its last value.
    for (double value = 0; lines >> name >> value;)
        figures[name] = value;
    return figures;
}

double LoadAverage() {
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        // An unreadable load counts as 0.
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper middle value: 1, 2, 3, 4 yields 3.
    return values[values.size() / 2];
}

} // namespace VEXO::Bench
