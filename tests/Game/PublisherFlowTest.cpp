/*
 * Drives the publisher flow through a store registry and checks what it asks of its surroundings:
 * a test dispatches an action, lets time pass or answers a popup, then reads what a counting SDK,
 * a simulated device or a toast recorder has noted. The fixture owns the registry and the SDK, so
 * the counts build up over one test, even across a registry reset. Apart from the flow, it checks
 * how SDK results compare and what the analytics adapter writes to the local log, where labels set
 * before and after start-up have to turn up beside a failure.
 */
#include "Game/Store/Publisher/PublisherFlow.h"

#include "Engine/Base/Files.h"
#include "Engine/Device/Device.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Sdk/AnalyticsSdkAdapter.h"
#include "Game/Store/Account/AccountActions.h"
#include "Game/Store/Diagnostics/DiagnosticsFlow.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Sdk/Local/LocalLog.h"
#include "Server/AccountRecords.h"
#include "Server/LoginRecords.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;

// Init counts itself before it picks a code, so the first call gives 5 and later ones give 0. One
// object thus serves both a failure and the retry after it.
struct CountingSdk final : GameSdk {
    int Inits = 0;
    int Removals = 0;
    std::vector<std::string> Promotions;
    std::vector<std::string> WebPages;
    /// Whether the platform has a web view to show a page in.
    bool ShowsWebPages = true;

    /// Fails the first time.
    Task<InitResult> Init() override { co_return InitResult{{++Inits == 1 ? 5 : 0}}; }
    void RemoveAccount() override { ++Removals; }
    Task<CommonResult> GetPromotion(std::string placementId) override {
        Promotions.push_back(placementId);
        co_return {};
    }
    // The address is noted before the answer is chosen, so WebPages also grows when the page
    // cannot be shown.
    Task<CommonResult> ShowWebPage(std::string url) override {
        WebPages.push_back(url);
        co_return ShowsWebPages ? CommonResult{} : CommonResult{CommonResult::Unusable, "not supported"};
    }
};

// Returns a finished task, so a flow that awaits the toast goes on without waiting for it to
// disappear.
struct ToastRecorder final : INotificationManager {
    Task<> ShowNotificationAwaitable(std::string notification, bool) override {
        Toasts.push_back(std::move(notification));
        return CompletedTask();
    }
    void EnableSystemNotifications(bool) override {}

    std::vector<std::string> Toasts;
};

class PublisherFlowTest : public Tests::EngineTest {
protected:
    // The members below are initialized before this body runs, so registry and sdk are ready here.
    // The config and the localization are registered before the flow is made.
    PublisherFlowTest() {
        ServiceLocator::Register(GameConfig::Load());
        ServiceLocator::Emplace<Localization>();
        registry.RegisterStores<PublisherState>();
        registry.RegisterFlow(MakeRef<PublisherFlow>(sdk));
    }
    // Runs before the members are destroyed, so the flow is unregistered while this fixture still
    // holds the SDK.
    ~PublisherFlowTest() override { registry.UnregisterAll(); }

    // Stands for the user's choice: closes the info popup with the given action as its result.
    void Answer(InfoPopupAction action) { screens.ClosePopup<GenericInfoPopupConfig>({{}, action}); }

    Tests::FakeScreenManager& screens = Tests::FakeScreenManager::Install();
    Core::Store::StoreRegistry& registry = ServiceLocator::Emplace<Core::Store::StoreRegistry>();
    Ref<CountingSdk> sdk = MakeRef<CountingSdk>();
};

// A result of one type never stands for one of another, and each compares all of its fields; a list of servers by
// identity.
static_assert(!std::equality_comparable_with<CommonResult, InitResult>);
// Checked while compiling: if a PurchaseResult could be compared with a CommonResult, fields such
// as StampToken might be left out of the comparison unnoticed.
static_assert(!std::equality_comparable_with<CommonResult, PurchaseResult>);
static_assert(!std::equality_comparable_with<InitResult, ServerListResult>);

// The unequal pairs differ in a single field, mostly one that the type adds to the shared part, so
// a comparison that forgot that field would fail here.
TEST(GameSdkResults, CompareEveryFieldOfTheirOwnType) {
    EXPECT_EQ((CommonResult{0, "ok"}), (CommonResult{0, "ok"}));
    EXPECT_NE((CommonResult{0, "ok"}), (CommonResult{0, "no"}));
    EXPECT_NE(InitResult{}, (InitResult{{}, true}));
    EXPECT_NE(GetNewUserSnResult{}, (GetNewUserSnResult{{}, 0, "", "token"}));
    EXPECT_NE(LoginWithNewAccountResult{}, (LoginWithNewAccountResult{{}, "", "token"}));
    PurchaseResult paid;
    paid.StampToken = "receipt";
    EXPECT_NE(PurchaseResult{}, paid);
    EXPECT_NE(RestorePurchaseResult{}, (RestorePurchaseResult{{}, {BillingTransaction{.Sku = "gems"}}}));

    const auto servers = MakeRef<ServerAddresses>();
    EXPECT_EQ((ServerListResult{{}, servers}), (ServerListResult{{}, servers}));
    EXPECT_NE((ServerListResult{{}, servers}), (ServerListResult{{}, MakeRef<ServerAddresses>()}))
        << "equal lists that are two objects";
}

// The first Init gives 5, which the popup shows at the end of its text. Closing the popup leads to
// the second Init, which gives 0.
TEST_F(PublisherFlowTest, AFailedInitIsRetriedOnceItsPopupClosesAndASuccessIsKept) {
    registry.Dispatch(PubInitRequestAction{});
    Advance(1_s);
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>()->PopupDescription.ends_with(" (5)"));
    EXPECT_EQ(sdk->Inits, 1);
    Answer(InfoPopupAction::Confirmed);
    Advance(1_s);
    EXPECT_TRUE(registry.GetState<PublisherState>().IsInitialized);

    // The success outlives the reset: the next request is answered by the time Dispatch returns,
    // with no time advanced, and Inits stays at 2, one failure and one success.
    registry.Reset();
    registry.Dispatch(PubInitRequestAction{});
    EXPECT_TRUE(registry.GetState<PublisherState>().IsInitialized);
    EXPECT_EQ(sdk->Inits, 2);
}

// A page goes to the browser, else to the platform's web view, and the user hears when neither can show it.
TEST_F(PublisherFlowTest, AWebPageOpensInTheBrowserOrTheWebViewOrSaysItCannot) {
    Device::Simulation device;
    const auto recorder = MakeRef<ToastRecorder>();
    ServiceLocator::Register<INotificationManager>(recorder);
    constexpr auto Page = "http://127.0.0.1:8080/notice/odds/shop";

    registry.Dispatch(PubWebPageAction{Page});
    EXPECT_EQ(device.LastOpenedUrl, Page);
    EXPECT_TRUE(sdk->WebPages.empty());

    // Without a browser the same action falls through to the SDK's ShowWebPage, which succeeds
    // here, so no toast is due.
    device.HasBrowser = false;
    registry.Dispatch(PubWebPageAction{Page});
    EXPECT_EQ(sdk->WebPages, std::vector<std::string>{Page});
    EXPECT_TRUE(recorder->Toasts.empty());

    // Now the SDK answers Unusable, and that result is what leads to the toast.
    sdk->ShowsWebPages = false;
    registry.Dispatch(PubWebPageAction{Page});
    EXPECT_EQ(recorder->Toasts, std::vector<std::string>{LocalizeKey("M_COMMON_PAGE_CANNOT_OPEN")});

    // An address that is no web page is refused before either.
    registry.Dispatch(PubWebPageAction{"javascript:alert(1)"});
    // The two pages are those of the two dispatches without a browser, and the one toast is that
    // of the second. The refused address adds to neither, so the user is not told of it.
    EXPECT_EQ(sdk->WebPages.size(), 2u);
    EXPECT_EQ(recorder->Toasts.size(), 1u);
}

// Removals adds up over the loop, so the confirmation has to come last: the counts are 0, 0 and 1,
// which equal false, false and true.
TEST_F(PublisherFlowTest, OnlyAConfirmationRemovesTheAccount) {
    for (const auto answer : {InfoPopupAction::Canceled, InfoPopupAction::Closed, InfoPopupAction::Confirmed}) {
        registry.Dispatch(PubRemoveAccountRequestAction{});
        Answer(answer);
        EXPECT_EQ(sdk->Removals, answer == InfoPopupAction::Confirmed);
    }
}

// Reset ends a session but not the run. The first session asks for placement2 and placement3, the
// second for placement3 alone, so the flow has to remember the first banner outside the state that
// Reset clears.
TEST_F(PublisherFlowTest, TheFirstBannerComesOnceInARun) {
    for (int session = 0; session < 2; ++session) {
        registry.Dispatch(PubNoticeBanner{PubNoticeBanner::FirstBanner});
        registry.Dispatch(PubNoticeBanner{PubNoticeBanner::NormalBanner});
        registry.Reset();
    }
    EXPECT_EQ(sdk->Promotions, (std::vector<std::string>{"placement2", "placement3", "placement3"}));
}

TEST_F(PublisherFlowTest, AGuestsLoginNamesNoMemberAndNoDevice) {
    const auto loginOf = [&](bool isGuest) {
        registry.Dispatch(PubLoginCompleteAction{{.Kalvor = {.Guid = "7", .ZeToken = "t", .KalvorSn = 123}}, isGuest});
        // Device and Owner are filled in beforehand to show what AddLoginData does with them: a
        // member's number 123 replaces the typed owner, and a guest's login clears both.
        Server::LoginRequest request{.Device = "d", .Owner = "typed"};
        registry.GetStore<PublisherState::Store>().AddLoginData(request);
        const Json body = ToJson(request);
        return Json(Json::Array{body["qzSN"], body["qzToken"], body["owner"], body["pubToken"], body["device"],
                                body["isGuestMode"]})
            .Dump();
    };
    EXPECT_EQ(loginOf(false), R"(["7","t","123","t","d",null])");
    // The guest follows the member on the same registry, so the member's number and token must not
    // linger from the earlier login.
    EXPECT_EQ(loginOf(true), R"(["7","t",null,null,null,true])");
}

TEST_F(PublisherFlowTest, UnhandledFailuresReachTheLocalLogWithTheirLabels) {
    AnalyticsSdkAdapter::InitializeAnalytics();
    Step(2);
    AnalyticsSdkAdapter::SetCustomKey("Screen", "Squad");
    Console::Write(LogType::Exception, "boom");
    Step();
    // Disposed before the log is read; the next test keeps analytics running and calls Flush
    // instead.
    AnalyticsSdkAdapter::DisposeAnalytics();
    EXPECT_EQ(TakeLogs("boom"), 1);
    EXPECT_NE(Files::Read(Sdk::LocalLog::Path())->find(R"("boom","user":"","keys":{"Screen":"Squad"})"),
              std::string::npos);
}

TEST_F(PublisherFlowTest, CrashReportsCarryEachLabelsLastValueFromBeforeTheClientWasReadyAndEachLaterOneAtOnce) {
    registry.RegisterFlows<DiagnosticsFlow>();
    // Logs a failure and returns its entry from the quoted message to the end of the line, or an
    // empty text if the log lacks it. On a last line without a line break the length becomes huge,
    // and substr stops at the end of the text.
    const auto reported = [&](const std::string& failure) {
        Console::Write(LogType::Exception, failure);
        Step();
        EXPECT_EQ(TakeLogs(failure), 1);
        Sdk::LocalLog::Flush();
        const std::string log = Files::Read(Sdk::LocalLog::Path()).value_or("");
        const auto line = log.find("\"" + failure + "\"");
        return line == std::string::npos ? "" : log.substr(line, log.find('\n', line) - line);
    };
    // These labels are set before analytics starts. The server is chosen twice to show that the
    // later value, the one ending in 2, is reported.
    registry.Dispatch(ServerSelectedAction{"http://127.0.0.1:1"});
    registry.Dispatch(ServerSelectedAction{"http://127.0.0.1:2"});
    registry.Dispatch(AccountUpdatedAction{MakeRef<Server::Account>(Server::Account{.Id = "u7"})});
    std::ignore = screens.NavigateAwait("SquadManagementScreen", false, {}, false);

    AnalyticsSdkAdapter::InitializeAnalytics();
    Step(2);
    const auto& config = ServiceLocator::Get<GameConfig>();
    EXPECT_NE(reported("early").find(fmt::format(
                  R"("user":"u7","keys":{{"Locale":"{}","Region":"{}","SDK":"Kalvor","Server":"http://127.0.0.1:2",)"
                  R"("Screen":"SquadManagementScreen","Slices":"SquadManagementScreen"}})",
                  ServiceLocator::Get<Localization>().GetCurrentLocale().Name, config.Region)),
              std::string::npos);

    // The ready signal comes after these changes and must not bring back older values: the report
    // has to name the server ending in 3 and an empty user, not u7.
    registry.Dispatch(ServerSelectedAction{"http://127.0.0.1:3"});
    registry.Dispatch(AccountUpdatedAction{});
    registry.Dispatch(AnalyticsInitializedAction{});
    const std::string late = reported("late");
    EXPECT_NE(late.find(R"("user":"","keys":{)"), std::string::npos) << late;
    EXPECT_NE(late.find(R"("Server":"http://127.0.0.1:3")"), std::string::npos) << late;
    AnalyticsSdkAdapter::DisposeAnalytics();
}

} // namespace
} // namespace VEXO::Game
