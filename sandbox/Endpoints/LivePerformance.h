#pragma once

#include "sandbox/Server/Backend.h"

namespace VEXO::Sandbox::LivePerformance {

/// The week of form that the server runs, as the client must name it to open a player pack.
std::string CurrentVersion(Backend& host);

} // namespace VEXO::Sandbox::LivePerformance
