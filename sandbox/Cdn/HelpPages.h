#pragma once

#include <map>
#include <string>

namespace VEXO::Sandbox::HelpPages {

/// The pages of the shop's help, by their names below "/cdn/pages/", which the game's texts give as their
/// addresses: plain HTML, as the odds are.
std::map<std::string, std::string> All();

} // namespace VEXO::Sandbox::HelpPages
