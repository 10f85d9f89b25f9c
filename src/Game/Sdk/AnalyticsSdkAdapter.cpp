#include "Game/Sdk/AnalyticsSdkAdapter.h"

#include "Core/Store/StoreRegistry.h"
#include "Engine/Base/Console.h"
#include "Engine/Json/Record.h"
#include "Engine/Tasks/FrameLoop.h"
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
Ref<CrashClient> client;

void Report(const LogEntry& entry) {
    if (entry.Type == LogType::Exception)
        Sdk::LocalLog::Write("exception",
                             {{"message", entry.Message}, {"user", client->UserId}, {"keys", client->Keys}});
}

void Start() {
    pendingStart.Reset();
    if (!Sdk::LocalLog::Write("start")) {
        Loggers::DefaultLogger.LogError("Analytics is off: " + Sdk::LocalLog::Path() + " cannot be written.");
        return;
    }
    client = MakeRef<CrashClient>();
    client->Failures = Console::MessageReceived().Subscribe(Report);
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(AnalyticsInitializedAction{});
}

} // namespace

void AnalyticsSdkAdapter::InitializeAnalytics() {
    // The store registry does not exist yet.
    pendingStart = FrameLoop::OnPhase(FramePhase::Update, Start);
}

void AnalyticsSdkAdapter::DisposeAnalytics() {
    pendingStart.Reset();
    client = nullptr;
}

void AnalyticsSdkAdapter::SetUserId(std::string identifier) {
    client->UserId = std::move(identifier);
}

void AnalyticsSdkAdapter::SetCustomKey(const std::string& key, std::string value) {
    client->Keys.insert_or_assign(key, std::move(value));
}

} // namespace VEXO::Game
