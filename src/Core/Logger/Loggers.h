/*
 * Defines the shared console loggers; because the constants are `inline`, every source file that
 * includes them uses the same objects, and each entry starts with its logger's name, ahead of any
 * time stamp.
 */
#pragma once

#include "Core/Logger/LoggingClient.h"

/// `Core::Loggers::NetworkLogger.LogWarning("[DataBroker] ...")`
namespace VEXO::Core::Loggers {

inline const auto BackendLogger = Logger::MakeConsoleLogger("BackendLogger");
inline const auto CdnLogger = Logger::MakeConsoleLogger("CdnLogger");
inline const auto DatabaseLogger = Logger::MakeConsoleLogger("DatabaseLogger");
inline const auto DefaultLogger = Logger::MakeConsoleLogger("DefaultLogger");
inline const auto NetworkLogger = Logger::MakeConsoleLogger("NetworkLogger");
inline const auto StoreLogger = Logger::MakeConsoleLogger("StoreLogger");
inline const auto UILogger = Logger::MakeConsoleLogger("UILogger");

} // namespace VEXO::Core::Loggers
