/*
 * Defines the client's console loggers; `inline` makes each one object shared by all including
 * sources.
 */
#pragma once

#include "Core/Logger/LoggingClient.h"

namespace VEXO::Game::Loggers {

inline const auto DefaultLogger = Core::Logger::MakeConsoleLogger("DefaultLogger");
inline const auto LocalizationLogger = Core::Logger::MakeConsoleLogger("LocalizationLogger");

} // namespace VEXO::Game::Loggers
