/*
 * Posts failure reports as JSON and keeps a crash report prepared for the case that the process
 * dies. The constructor listens to the console for exceptions, and `SetLabel` renews the prepared
 * report with the current labels. `Send` drops everything until `SetDsn` has accepted an address;
 * that call also sends what a crashed run left behind.
 */
#include "Core/CrashReport/CrashReportClient.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/CrashNote.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Net/Http.h"

#include <fmt/core.h>

namespace VEXO::Core {

namespace {

/// A failure that repeats in every frame must not flood the server.
constexpr int MostFailuresPerRun = 20;

/// Which program a report comes from, beside the release that it says it is.
std::string BuildName() {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    constexpr const char* Sanitized = ", sanitized";
#else
    constexpr const char* Sanitized = "";
#endif
    return fmt::format("{} {}{} ({})", VEXO_VERSION, VEXO_BUILD_TYPE, Sanitized, __VERSION__);
}

std::string CrashNotePath() {
    return Paths::PersistentData() + "/last-crash.json";
}

} // namespace

CrashReportClient::CrashReportClient() {
    // Sets an empty version for the sake of the side effect: it prepares the first crash note, so
    // a crash before any real label is covered too.
    SetLabel(&Labels::Version, "");
    _console = Console::MessageReceived().Subscribe([this](const LogEntry& entry) {
        // Only exceptions raise the counter, and the 21st is no longer sent. Those that come
        // before there is an address count as well.
        if (entry.Type == LogType::Exception && _reportedFailures++ < MostFailuresPerRun)
            Send(MakeReport("error", entry.Message));
    });
}

CrashReportClient::~CrashReportClient() {
    CrashNote::Withdraw();
}

void CrashReportClient::SetDsn(std::string_view dsn) {
    _url.clear();
    const auto schemeEnd = dsn.find("://");
    const auto keyEnd = dsn.find('@');
    const auto hostEnd = dsn.rfind('/');
    // `npos` is the largest position, so a missing "://" or "@" fails these comparisons by itself.
    // Without a project the last slash is the one of "://", which lies before the "@" and is
    // refused too.
    if (hostEnd == std::string_view::npos || schemeEnd >= keyEnd || keyEnd >= hostEnd)
        return;

    const auto credentials = dsn.substr(schemeEnd + 3, keyEnd - schemeEnd - 3);
    // Of "key:rest" the part before the colon is kept; without a colon, `substr` takes it all.
    _key = credentials.substr(0, credentials.find(':'));
    // After the scheme, "key@host/7" becomes "host/api/7/store/".
    _url = fmt::format("{}://{}/api/{}/store/", dsn.substr(0, schemeEnd), dsn.substr(keyEnd + 1, hostEnd - keyEnd - 1),
                       dsn.substr(hostEnd + 1));

    if (const auto note = Files::Read(CrashNotePath())) {
        // Removed before it is sent, so one crash is not reported again at every start, even if
        // this request fails.
        Files::Remove(CrashNotePath());
        if (const auto report = Json::TryParse(*note); report && report->IsObject())
            Send(*report);
    }
}

void CrashReportClient::SetLabel(std::string Labels::* label, std::string value) {
    _labels.*label = std::move(value);
    // The text is built now, with the labels as they stand, so that nothing has to be put together
    // during the crash.
    CrashNote::Prepare(CrashNotePath(), MakeReport("fatal", "The process crashed.").Dump());
}

void CrashReportClient::CaptureMessage(const std::string& message) const {
    Send(MakeReport("info", message));
}

Json CrashReportClient::MakeReport(std::string_view level, const std::string& message) const {
    return {{"level", level},
            {"message", message},
            {"release", _labels.Version},
            {"user", {{"username", _labels.UserName}}},
            {"build", BuildName()},
            {"tags", {{"top_screen", _labels.TopScreenName}, {"slices", _labels.Slices}}}};
}

void CrashReportClient::Send(const Json& report) const {
    if (_url.empty())
        return;
    // Nobody waits for the answer, so callers do not learn whether a report arrived.
    Http::Send({.Method = "POST",
                .Url = _url,
                .Headers = {{"X-Sentry-Auth", "Sentry sentry_version=7, sentry_key=" + _key}},
                .Body = report.Dump(),
                .ContentType = "application/json",
                .Timeout = 30_s})
        .Forget();
}

} // namespace VEXO::Core
