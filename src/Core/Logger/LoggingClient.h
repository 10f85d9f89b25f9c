#pragma once

#include "Engine/Base/Ref.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace VEXO::Core::Logger {

/// A smaller number is more severe.
enum class LoggingLevel { Fatal, Error, Warning, Info, Verbose, VeryVerbose };

/// The most verbose level that this build contains at all.
#if defined(VEXO_LOG)
constexpr auto CompiledLevel = LoggingLevel::VeryVerbose;
#elif defined(VEXO_LOG_INFO)
constexpr auto CompiledLevel = LoggingLevel::Info;
#elif defined(VEXO_LOG_WARNING)
constexpr auto CompiledLevel = LoggingLevel::Warning;
#elif defined(VEXO_LOG_ERROR)
constexpr auto CompiledLevel = LoggingLevel::Error;
#else
/// Without a switch only fatal messages and exceptions are written. A fatal message still ends the process: the code
/// after it counts on that.
constexpr auto CompiledLevel = LoggingLevel::Fatal;
#endif

class ILoggerFormatter {
public:
    virtual ~ILoggerFormatter() = default;
    virtual std::string Prefix() const = 0;
    virtual std::string Suffix() const = 0;
};

/// An exception as the appenders see it: the formatted line, with the cause inside.
struct LoggedException : std::runtime_error {
    LoggedException(const std::string& line, std::exception_ptr inner) : runtime_error(line), Inner(std::move(inner)) {}

    std::exception_ptr Inner;
};

// No form takes a context object: the console has no scene object to link an entry to.
class ILoggingAppender {
public:
    virtual ~ILoggingAppender() = default;
    virtual void LogException(const LoggedException& exception) = 0;
    virtual void Log(LoggingLevel level, const std::string& message) = 0;
};

/// A named logger. It holds no changing state, so any thread may use it. Never log a token, a PIN or a password.
///
/// A call of a level that the build leaves out writes nothing, but its message is still built by the caller: build a
/// costly one under `if constexpr (Logger::CompiledLevel >= ...)`.
class LoggingClient {
public:
    LoggingClient(LoggingLevel minimumLoggingLevel, const std::string& loggerName,
                  std::vector<Ref<ILoggerFormatter>> formatters, std::vector<Ref<ILoggingAppender>> appenders);

    /// Writes the message and ends the process.
    [[noreturn]] void LogFatal(std::string_view message) const;
    void LogError(std::string_view message) const { Log<LoggingLevel::Error>(message); }
    void LogWarning(std::string_view message) const { Log<LoggingLevel::Warning>(message); }
    void LogInfo(std::string_view message) const { Log<LoggingLevel::Info>(message); }
    void LogVerbose(std::string_view message) const { Log<LoggingLevel::Verbose>(message); }
    void LogVeryVerbose(std::string_view message) const { Log<LoggingLevel::VeryVerbose>(message); }

    /// An exception entry counts as an unhandled failure: the user gets the error popup. A cancellation is ignored.
    void LogException(const std::exception_ptr& exception) const;

private:
    template <LoggingLevel Level>
    void Log([[maybe_unused]] std::string_view message) const {
        if constexpr (Level <= CompiledLevel)
            Write(Level, message);
    }

    void Write(LoggingLevel level, std::string_view message) const;
    std::string FormatMessage(std::string_view message) const;

    std::string _loggerName;
    LoggingLevel _minimumLoggingLevel;
    std::vector<Ref<ILoggerFormatter>> _loggingFormatters;
    std::vector<Ref<ILoggingAppender>> _loggingAppenders;
};

/// A logger at `Info` that writes to the engine's console, with the time in development builds.
LoggingClient MakeConsoleLogger(const std::string& name);

} // namespace VEXO::Core::Logger
