#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Json/Json.h"

namespace VEXO::Core {

/// Reports unhandled failures as they happen, and a crash of the process at the next start. A crash leaves its report
/// in `last-crash.json` in the data folder until then, with the signal, the stack of the thread that crashed and the
/// last lines of the log. At most one exists.
class CrashReportClient {
public:
    /// What every report is labelled with.
    struct Labels {
        std::string Version;
        std::string UserName;
        std::string TopScreenName;
        /// Those on display, from the bottom up.
        std::string Slices;
    };

    CrashReportClient();
    CrashReportClient(const CrashReportClient&) = delete;
    ~CrashReportClient();

    /// The data source name, "https://key@host/project". Nothing is sent while it is missing or malformed.
    void SetDsn(std::string_view dsn);
    void SetLabel(std::string Labels::* label, std::string value);
    void CaptureMessage(const std::string& message) const;

private:
    Json MakeReport(std::string_view level, const std::string& message) const;
    void Send(const Json& report) const;

    std::string _url;
    std::string _key;
    Labels _labels;
    int _reportedFailures = 0;
    Subscription _console;
};

} // namespace VEXO::Core
