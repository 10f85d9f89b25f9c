#include "Game/Sdk/AnalyticsSdkAdapter.h"

#include "Core/Store/StoreRegistry.h"
#include "Engine/Base/Console.h"
#include "Engine/Json/Record.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Sdk/JsonText.h"
#include "Sdk/Local/LocalLog.h"

namespace VEXO::Game {
namespace {

struct CrashClient {
    std::string UserId;
    Sdk::StringMap Keys;
    Subscription Failures;
};

Subscription pendingStart;
/// Ends the start that waits for its first line when analytics is disposed meanwhile.
CancellationSource starting;
Ref<CrashClient> client;

void Report(const LogEntry& entry) {
    if (entry.Type == LogType::Exception)
        Sdk::LocalLog::Write("exception",
                             {{"message", entry.Message}, {"user", client->UserId}, {"keys", client->Keys}});
}

Task<> Start(CancellationToken cancellation) {
    pendingStart.Reset();
    Sdk::LocalLog::Write("start");
    if (!co_await WithCancellation(Sdk::LocalLog::Written(), cancellation)) {
        Loggers::DefaultLogger.LogError("Analytics is off: " + Sdk::LocalLog::Path() + " cannot be written.");
        co_return;
    }
    client = MakeRef<CrashClient>();
    client->Failures = Console::MessageReceived().Subscribe(Report);
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(AnalyticsInitializedAction{});
}

} // namespace

void AnalyticsSdkAdapter::InitializeAnalytics() {
    // The store registry does not exist yet.
    pendingStart = FrameLoop::OnPhase(FramePhase::Update, [token = starting.Renew()] { Start(token).Forget(); });
}

void AnalyticsSdkAdapter::DisposeAnalytics() {
    pendingStart.Reset();
    starting.Cancel();
    client = nullptr;
    Sdk::LocalLog::Flush();
}

void AnalyticsSdkAdapter::SetUserId(std::string identifier) {
    client->UserId = std::move(identifier);
}

void AnalyticsSdkAdapter::SetCustomKey(const std::string& key, std::string value) {
    client->Keys.insert_or_assign(key, std::move(value));
}

} // namespace VEXO::Game
