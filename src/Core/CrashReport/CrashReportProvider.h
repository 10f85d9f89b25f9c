#pragma once

#include "Core/CrashReport/CrashReportClient.h"

namespace VEXO::Core {

/// Starts crash reporting once the server has said where reports go, and keeps their labels up to date.
/// Before `Initialize` every call does nothing, and is not made up for later.
class CrashReportProvider {
public:
    /// The screen manager must be registered. A second call does nothing.
    void Initialize();

    void SetDsn(std::string_view dsn);
    void SetVersion(std::string version) { SetLabel(&CrashReportClient::Labels::Version, std::move(version)); }
    void SetUserName(std::string userName) { SetLabel(&CrashReportClient::Labels::UserName, std::move(userName)); }
    void CaptureMessage(const std::string& message) const;

private:
    void SetLabel(std::string CrashReportClient::Labels::* label, std::string value);

    std::optional<CrashReportClient> _client;
    Subscription _screenChanged;
};

} // namespace VEXO::Core
