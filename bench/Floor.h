#pragma once

#include <map>
#include <string>
#include <vector>

namespace VEXO::Bench {

/// Runs a program that the build puts beside this one, such as a floor that a benchmark is measured against, and gives
/// what it wrote. It throws when the program cannot start or fails.
std::string RunBeside(const std::string& program, const std::vector<std::string>& arguments);

/// The `NAME VALUE` lines of a program's output, by name.
std::map<std::string, double> Figures(const std::string& output);

/// The machine's load average over the last minute, which every figure of speed is given with.
double LoadAverage();

double Median(std::vector<double> values);

} // namespace VEXO::Bench
