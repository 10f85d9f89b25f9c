#pragma once

#include <string>
#include <vector>

/// The pages that tell a player the odds that the sandbox draws by: plain HTML, a heading for each thing that draws and
/// a line for each of its outcomes.
namespace VEXO::Sandbox::OddsPages {

struct Section {
    std::string Heading;
    std::vector<std::string> Lines;
    /// The names by which a link opens the page at this section ("page#name").
    std::vector<std::string> Anchors{};
};

std::string Page(const std::string& title, const std::vector<Section>& sections);

/// A count with its thousands marked: "24,979".
std::string Grouped(std::int64_t count);

/// A share of 0 to 1 as a player reads it: "12.5%", or "1 in 4,210" where it is below a tenth of a percent.
std::string Chance(double share);

} // namespace VEXO::Sandbox::OddsPages
