#pragma once

#include <string>

namespace VEXO::inline Engine::Device {

/// The version of the engine that the application runs on, as a line for the console: "Qt 6.4.2".
std::string EngineVersion();

} // namespace VEXO::inline Engine::Device
