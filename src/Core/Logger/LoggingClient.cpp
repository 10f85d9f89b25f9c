/*
 * Turns messages and exceptions into console entries. A message must pass the minimum-level test,
 * is wrapped by the formatters, headed with the logger's name and handed to each appender in
 * order. Exceptions skip the level test but not the formatting, and their nested causes are
 * unrolled only in the appender.
 */
#include "Core/Logger/LoggingClient.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Time.h"

#include <fmt/chrono.h>

namespace VEXO::Core::Logger {

namespace {

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

class DateFormatter final : public ILoggerFormatter {
public:
    explicit DateFormatter(bool isDebug) : _isDebug(isDebug) {}

    // Whole seconds in UTC: 86,400 gives `[1970-01-02T00:00:00Z] `. Without the debug flag the
    // prefix is empty.
    std::string Prefix() const override {
        if (!_isDebug)
            return {};
        const auto seconds = static_cast<std::time_t>(Time::UnixNow().TotalSeconds());
        return fmt::format("[{:%Y-%m-%dT%H:%M:%SZ}] ", fmt::gmtime(seconds));
    }

    std::string Suffix() const override { return {}; }

private:
    bool _isDebug;
};

/// The type and message of an error; `next` becomes the error nested in it, or null.
std::string Describe(std::exception_ptr error, std::exception_ptr& next) {
    // `LogException` passes one variable for both parameters, so `error` must stay a by-value
    // copy: as a reference it would be cleared here, just before it is rethrown.
    next = nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        // `std::throw_with_nested` throws an object that has both bases, which this cross-cast
        // detects. A null `nested_ptr` ends the caller's loop.
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&failure))
            next = nested->nested_ptr();
        return NameOf(typeid(failure)) + ": " + failure.what();
    } catch (...) {
        return MessageOf(error);
    }
}

class ConsoleLogAppender final : public ILoggingAppender {
public:
    /// The logged line, then each cause inward with its type: "FormatError: bad date".
    // No stack trace: an exception carries none of where it was thrown, and the one here would only name the logger.
    void LogException(const LoggedException& exception) override {
        std::string entry = exception.what();
        // The first cause is the logged exception itself, so its message appears twice: in the
        // formatted line, then after its type.
        for (std::exception_ptr cause = exception.Inner; cause;)
            entry += "\n ---> " + Describe(cause, cause);
        Console::Write(LogType::Exception, std::move(entry));
    }

    void Log(LoggingLevel level, const std::string& message) override {
        if (level <= LoggingLevel::Error)
            Console::Write(LogType::Error, message);
        else
            Console::Write(level == LoggingLevel::Warning ? LogType::Warning : LogType::Log, message);
    }
};

} // namespace

LoggingClient::LoggingClient(LoggingLevel minimumLoggingLevel, const std::string& loggerName,
                             std::vector<Ref<ILoggerFormatter>> formatters,
                             std::vector<Ref<ILoggingAppender>> appenders)
    : _loggerName(loggerName + " "),
      _minimumLoggingLevel(minimumLoggingLevel),
      _loggingFormatters(std::move(formatters)),
      _loggingAppenders(std::move(appenders)) {}

void LoggingClient::LogFatal(std::string_view message) const {
    // `Fatal` is 0, the lowest value, so no minimum level can filter out this entry.
    Write(LoggingLevel::Fatal, message);
    Console::Crash();
}

void LoggingClient::LogException(const std::exception_ptr& exception) const {
    if (IsCancellation(exception))
        return;
    const LoggedException logged(FormatMessage(MessageOf(exception)), exception);
    for (const auto& appender : _loggingAppenders)
        appender->LogException(logged);
}

void LoggingClient::Write(LoggingLevel level, std::string_view message) const {
    // With a minimum of `Info` (3), `Verbose` (4) is dropped while `Info` itself passes.
    if (_minimumLoggingLevel < level)
        return;
    const std::string line = FormatMessage(message);
    for (const auto& appender : _loggingAppenders)
        appender->Log(level, line);
}

std::string LoggingClient::FormatMessage(std::string_view message) const {
    std::string line(message);
    // Wrapping runs from last to first, so the first formatter ends up outermost: A and B give A's
    // prefix, B's prefix, message, B's suffix, A's suffix.
    for (auto formatter = _loggingFormatters.rbegin(); formatter != _loggingFormatters.rend(); ++formatter)
        line = (*formatter)->Prefix() + line + (*formatter)->Suffix();
    return _loggerName + line;
}

LoggingClient MakeConsoleLogger(const std::string& name) {
    return {LoggingLevel::Info, name, {MakeRef<DateFormatter>(IsDevelopmentBuild)}, {MakeRef<ConsoleLogAppender>()}};
}

} // namespace VEXO::Core::Logger
