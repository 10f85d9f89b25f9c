/*
 * Holds the crash report client in an optional that `Initialize` fills, labels its reports from
 * the screen manager's event, and passes the other calls on.
 */
#include "Core/CrashReport/CrashReportProvider.h"

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/Strings.h"

namespace VEXO::Core {

void CrashReportProvider::Initialize() {
    if (_client)
        return;
    // Built in place: the client cannot be copied, and its console subscription holds its address.
    _client.emplace();
    _screenChanged =
        ServiceLocator::Get<UI::IScreenManager>().OnScreenChanged.Subscribe([this](const std::string& screenName) {
            const auto slices = ServiceLocator::Get<UI::IScreenManager>().CurrentSlices();
            // Slices A and B give "A, B"; with none on display the screen's own name stands in.
            SetLabel(&CrashReportClient::Labels::Slices, slices.empty() ? screenName : Strings::Join(slices, ", "));
            SetLabel(&CrashReportClient::Labels::TopScreenName, screenName);
        });
}

void CrashReportProvider::SetDsn(std::string_view dsn) {
    if (_client)
        _client->SetDsn(dsn);
}

void CrashReportProvider::CaptureMessage(const std::string& message) const {
    if (_client)
        _client->CaptureMessage(message);
}

void CrashReportProvider::SetLabel(std::string CrashReportClient::Labels::* label, std::string value) {
    if (_client)
        _client->SetLabel(label, std::move(value));
}

} // namespace VEXO::Core
