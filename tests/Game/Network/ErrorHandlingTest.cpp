#include "Core/Rest/Decorators.h"
#include "Core/Store/BaseFlow.h"
#include "Core/UI/ApplicationActions.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Device/Device.h"
#include "Game/ErrorHandling/ApiErrorHandler.h"
#include "Game/ErrorHandling/ErrorFormatter.h"
#include "Game/ErrorHandling/ErrorHandlingInstaller.h"
#include "Game/ErrorHandling/ItemsApiErrorHandler.h"
#include "Game/ErrorHandling/UncertainOutcomeNotice.h"
#include "Game/GameConfig.h"
#include "Game/Localization/Localization.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Login/LoginActions.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Server/Routes.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"
#include "tests/Support/ScriptedServer.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Core::ServiceLocator;
using testing::ElementsAre;

struct EndingsFlow final : Core::Store::BaseFlow {
    void OnActivated() override {
        Register<LogoutSuccessfulAction>([this] { Endings += "logout"; });
        Register<Core::UI::ApplicationQuitConfirmedAction>([this] { Endings += "quit"; });
    }

    std::string Endings;
};

class ErrorHandlingTest : public EngineTest {
protected:
    ErrorHandlingTest() {
        ServiceLocator::Register(GameConfig::Load());
        ServiceLocator::Emplace<Localization>();
        ServiceLocator::Emplace<Core::Store::StoreRegistry>().RegisterFlow(flow);
        ServiceLocator::Emplace<ServerInfoApi>();
        ServiceLocator::Register<IApiErrorHandler>(MakeRef<ApiErrorHandler>());
        SignIn("Bearer first");
    }
    ~ErrorHandlingTest() override { TakeLogs("Scripted failure"); }

    ApiTask<> Call(std::string reply, int status, ErrorHandlingConfig config = {}) {
        server->Answer(std::move(reply), status);
        return GetResult(ServiceLocator::Get<Core::Rest::RestProvider>().SendGetAsync("/x").WithErrorHandling(config));
    }

    static void SignIn(std::string authorization) {
        ServiceLocator::Get<Core::Rest::RestProvider>().SetDefaultRequestHeader(
            Core::Rest::RestProvider::AuthorizationHeader, std::move(authorization));
    }

    /// Dismisses the open notice, and gives its description; empty when there is none.
    std::string Dismiss() {
        const auto notice = screens.OpenedPopup<GenericInfoPopupConfig>();
        if (!notice)
            return "";
        screens.ClosePopup<GenericInfoPopupConfig>();
        return notice->PopupDescription;
    }

    Device::Simulation device;
    FakeScreenManager& screens = FakeScreenManager::Install();
    Core::UI::LoadingOverlayService& overlay = ServiceLocator::Emplace<Core::UI::LoadingOverlayService>();
    Ref<ScriptedServer> server = ScriptedServer::Install();
    Ref<EndingsFlow> flow = MakeRef<EndingsFlow>();
};

TEST_F(ErrorHandlingTest, EachFailureGetsItsNoticeAndThenItsEnding) {
    struct Case {
        const char* Reply;
        int Status;
        ErrorHandlingConfig Config;
        std::string Notice;
        const char* Ending = "";
    };
    constexpr auto Quiet = ErrorHandlingConfig::SuppressAll();
    for (const Case& test : std::initializer_list<Case>{
             {R"({"code":30000222,"hash":987})", 200, {}, "This item has expired.\n(30000222, 987)"},
             {R"({"code":30000222})", 200, ErrorHandlingConfig::SuppressServer(), ""},
             {R"({"code":30000292})", 200, {}, "You don't have enough BP.\n(30000292, -1)"},
             {R"({"code":"30000790_12_3"})", 200, {}, "You don't have enough gems.\n(30000790_12_3, -1)"},
             // A code that no table names still reads as words.
             {R"({"code":5})", 200, {}, "Something went wrong on the server. Please try again.\n(5, -1)"},
             {R"({"reason":"NOT_ENOUGH_BP"})", 200, {}, "You don't have enough BP."},
             {R"({"reason":"no such key"})", 200, {}, "no such key"},
             {R"({"code":30000591,"reason":"BLOCK_CASHOUT"})", 200, {}, ""},
             {R"({"code":10500007})", 200, Quiet, ""},
             {R"({"code":10500007})", 401, Quiet, "$M_LOGIN_FORCE_LOGOUT", "logout"},
             {R"({"code":30000001})", 200, Quiet, "$M_LOGIN_FORCE_LOGOUT", "logout"},
             {R"({"code":10500017})", 200, Quiet, "$M_LOGIN_SERVER_MAINTAINCE", "quit"},
             {R"({"code":10500007,"reason":"timeout_error"})", 504, Quiet, "$M_POPUP_ERROR_TIME_OUT"},
             {"", 0, Quiet, ""},
         }) {
        SCOPED_TRACE(test.Reply);
        overlay.Show();
        const auto call = Call(test.Reply, test.Status, test.Config);
        EXPECT_EQ(call.IsCompleted(), test.Notice.empty());
        EXPECT_TRUE(test.Notice.empty() || !overlay.IsOverlayActive().Value());
        EXPECT_EQ(flow->Endings, "");
        EXPECT_EQ(Dismiss(), test.Notice);
        EXPECT_TRUE(call.IsSucceeded());
        EXPECT_EQ(std::exchange(flow->Endings, ""), test.Ending);
    }
}

TEST_F(ErrorHandlingTest, OneCallerWaitsForTheConnectionUntilAPingSucceeds) {
    const auto first = Call("", 0);
    EXPECT_TRUE(Call("", 0).IsCompleted());
    EXPECT_THAT(screens.Requests, ElementsAre("ModalOverlay", "GenericInfoPopup"));
    server->TakeLines();

    device.Network = Device::Reachability::NotReachable;
    EXPECT_EQ(Dismiss(), "$M_SEVER_ERROR_MESSAGE_2");
    device.Network = Device::Reachability::ViaCarrierDataNetwork;
    server->Answer("", 0);
    EXPECT_EQ(Dismiss(), "$M_SEVER_ERROR_MESSAGE_2");
    EXPECT_FALSE(first.IsCompleted());

    EXPECT_EQ(Dismiss(), "$M_SEVER_ERROR_MESSAGE_2");
    EXPECT_THAT(server->TakeLines(), ElementsAre("GET /ping", "GET /ping"));
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_FALSE(screens.IsAnyPopupOpened());
}

TEST_F(ErrorHandlingTest, TheWaitForAConnectionWithdrawsTheQuestionItCoversButWaitsForANotice) {
    for (const bool isNotice : {false, true}) {
        SCOPED_TRACE(isNotice ? "notice" : "question");
        const auto open = screens.OpenPopup(GenericInfoPopupConfig{
            .PopupDescription = "Close the game?", .IsErrorPopup = isNotice, .EnabledButtons = InfoButtons::Confirm});
        const auto call = Call("", 0);
        Advance(1_s);
        EXPECT_NE(open.IsCompleted(), isNotice);
        if (isNotice)
            EXPECT_EQ(Dismiss(), "Close the game?");
        else
            EXPECT_FALSE(open.GetResult().IsConfirmed());
        Advance(1_s);
        EXPECT_EQ(Dismiss(), "$M_SEVER_ERROR_MESSAGE_2");
        Advance(1_s);
        EXPECT_TRUE(call.IsSucceeded());
        EXPECT_FALSE(screens.IsAnyPopupOpened());
    }
}

TEST_F(ErrorHandlingTest, AnExpiredSessionIsAnnouncedOnceAndInItsTurn) {
    screens.OpenPopup(GenericInfoPopupConfig{.PopupDescription = "Sell this player?"});
    Call(R"({"code":10500007})", 401);
    Call(R"({"code":10500007})", 401);
    EXPECT_EQ(Dismiss(), "Sell this player?");
    Advance(1_s);
    EXPECT_EQ(flow->Endings, "");
    EXPECT_EQ(Dismiss(), "$M_LOGIN_FORCE_LOGOUT");
    Advance(1_s);
    EXPECT_EQ(Dismiss(), "");
    EXPECT_EQ(flow->Endings, "logout");
}

/// Only the session that a refusal of authorization concerns ends: a request that went out with no session, or under
/// one that has ended before its refusal came, fails quietly.
TEST_F(ErrorHandlingTest, ARefusalOfAnEndedSessionEndsNoOther) {
    auto& provider = ServiceLocator::Get<Core::Rest::RestProvider>();
    struct Case {
        const char* Name;
        bool IsSentSignedIn;
        const char* SessionMeanwhile;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"sent after a logout", false, nullptr},
             {"sent after a logout, refused after the next login", false, "Bearer second"},
             {"sent before a new login, refused after it", true, "Bearer second"},
         }) {
        SCOPED_TRACE(test.Name);
        if (!test.IsSentSignedIn)
            provider.CancelAll();
        server->Hold();
        const auto call = Call(R"({"code":10500007})", 401);
        if (test.SessionMeanwhile)
            SignIn(test.SessionMeanwhile);
        server->Release();
        Step();
        ASSERT_TRUE(call.IsSucceeded());
        EXPECT_FALSE(call.GetResult().IsSuccess);
        EXPECT_FALSE(screens.IsAnyPopupOpened());
        EXPECT_EQ(flow->Endings, "");
        EXPECT_TRUE(Logs().empty());
        EXPECT_EQ(provider.GetDefaultRequestHeader(Core::Rest::RestProvider::AuthorizationHeader).value_or(""),
                  test.SessionMeanwhile ? test.SessionMeanwhile : "");
        SignIn("Bearer first");
    }
}

TEST_F(ErrorHandlingTest, ACallCancelledAtLogoutIsSilent) {
    server->Hold();
    const auto call = Call("", 0);
    ServiceLocator::Get<Core::Rest::RestProvider>().CancelAll();
    EXPECT_FALSE(Await(call).IsSuccess);
    EXPECT_TRUE(screens.Requests.empty());
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ErrorHandlingTest, ItemNoticesFollowTheCurrentNavigation) {
    ItemsApiErrorHandler items;
    const auto refusal = [](int code) { return ApiError{.Type = ApiErrorType::Server, .Code = code}; };
    EXPECT_FALSE(items.TryInterceptItemUseError({.Type = ApiErrorType::Network, .Code = 30000222}));
    EXPECT_FALSE(items.TryInterceptItemMultiUseError(refusal(30000222)));

    screens.IsBusy = true;
    EXPECT_TRUE(items.TryInterceptItemUseError(refusal(30000222)));
    Step();
    EXPECT_EQ(Dismiss(), "");
    screens.IsBusy = false;
    Step();
    EXPECT_EQ(Dismiss(), "$M_NOTICE_ITEM_EXPIRATION");

    EXPECT_TRUE(items.TryInterceptItemUseError(refusal(1)));
    EXPECT_EQ(Dismiss(), "$ITEM_COMMON_ERROR_INFO");
    using Server::ErrorCodeGameServer;
    const std::pair<ErrorCodeGameServer, const char*> notices[] = {
        {ErrorCodeGameServer::PLAYER_COUNT_IS_OVER, "$PLAYER_COUNT_IS_OVER"},
        {ErrorCodeGameServer::COACH_COUNT_IS_OVER, "$COACH_COUNT_IS_OVER"},
        {ErrorCodeGameServer::RECRUIT_COUNT_IS_OVER, "$RECRUIT_COUNT_IS_OVER"},
        {ErrorCodeGameServer::INVALID_DAILY_BASE_PRICE_INFO, "$M_DRAFTPACK_PLAYERLIST_POPUP_DESC"},
        {ErrorCodeGameServer::RESTRICTED_ITEM, "$M_BAN_USE_ITEM_POPUP_DESC"},
    };
    for (const auto& [code, notice] : notices) {
        EXPECT_TRUE(items.TryInterceptItemUseError(refusal(static_cast<int>(code))));
        EXPECT_EQ(Dismiss(), notice) << static_cast<int>(code);
    }
    EXPECT_TRUE(items.TryInterceptItemMultiUseError(refusal(30001460)));
    EXPECT_EQ(Dismiss(), "$M_BAN_USE_ITEM_FAIL_POPUP_DESC");
}

TEST_F(ErrorHandlingTest, AnUnhandledFailureEndsInOnePopupAndAQuit) {
    const ErrorHandlingInstaller installer;
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error})
        Console::Write(type, "harmless");
    Step();
    EXPECT_TRUE(screens.Requests.empty());
    EXPECT_EQ(TakeLogs("harmless"), 3);

    for (int count = 0; count < 2; ++count) {
        CompletionSource<>().TrySetException(std::make_exception_ptr(std::runtime_error("nobody waits")));
        Step();
    }
    EXPECT_THAT(screens.Requests, ElementsAre("GenericErrorPopup"));
    screens.ClosePopup<GenericErrorPopupConfig>();
    EXPECT_EQ(flow->Endings, "quit");
    EXPECT_EQ(TakeLogs("nobody waits"), 2);
}

TEST_F(ErrorHandlingTest, EveryErrorCodeHasAText) {
    const auto check = [](auto codes) {
        for (const auto code : codes) {
            const auto text = ErrorFormatter::GetFormattedApiError({.Code = static_cast<int>(code)});
            EXPECT_FALSE(text.starts_with(EnumName(code)) || text.starts_with('\n')) << text;
        }
    };
    check(EnumValues<Server::ErrorCodeGameServer>());
    check(EnumValues<Server::ErrorCodeIsland>());
    check(EnumValues<Server::ErrorCodeETC>());
}

/// A failure that the network gave, with no answer of the server's, of `change` ("POST /x") or of a read.
ApiError Lost(std::string change, const char* why = "Connection closed") {
    return {.Cause = std::make_exception_ptr(Core::Rest::WebRequestError(why)), .UncertainChange = std::move(change)};
}

// A change whose answer was lost may have been carried out: its notice names it and says that the game is finding out,
// and its flow goes on at once to find out. Meanwhile a request that got no answer, or was not sent for the one before
// it, adds no notice of its own; with nothing being found out, one that was never sent keeps the connection's.
TEST_F(ErrorHandlingTest, AChangeWhoseAnswerWasLostIsToldAsBeingFoundOutAndNotAsALostConnection) {
    auto& notice = static_cast<UncertainOutcomeNotice&>(
        ServiceLocator::Register<IUncertainOutcomeNotice>(MakeRef<UncertainOutcomeNotice>()));
    auto& handler = ServiceLocator::Get<IApiErrorHandler>();

    EXPECT_TRUE(handler.HandleError(Lost("POST /player/craft/retry/5")).IsCompleted());
    Step(2);
    const auto told = screens.OpenedPopup<UncertainOutcomePopupConfig>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->Action, "M_UNCERTAIN_ACTION_CRAFT");
    EXPECT_FALSE(told->IsNotCarriedOut);
    EXPECT_TRUE(notice.IsFindingOut());

    EXPECT_TRUE(handler.HandleError(Lost("")).IsCompleted());
    EXPECT_TRUE(handler.HandleError(Lost("", Core::Rest::QueueRequestsDecorator::UnsentError)).IsCompleted());
    EXPECT_FALSE(screens.OpenedPopup<GenericInfoPopupConfig>()) << "a read failed meanwhile";

    // Found not carried out, it says so, and goes only when the player has read it.
    const int claim = notice.Claim();
    ASSERT_NE(claim, 0);
    EXPECT_EQ(notice.Claim(), 0) << "each change is found out once";
    EXPECT_TRUE(notice.Tell(claim, false).IsCompleted());
    ASSERT_TRUE(RunUntil([&] {
        const auto shown = screens.OpenedPopup<UncertainOutcomePopupConfig>();
        return shown && shown->IsNotCarriedOut;
    }));
    EXPECT_FALSE(notice.IsFindingOut());
    screens.ClosePopup<UncertainOutcomePopupConfig>({.IsPutAway = true});

    // Found carried out, it goes by itself, once it could be read, before the outcome is shown.
    handler.HandleError(Lost("PUT /player/lock")).Forget();
    Step(2);
    ASSERT_EQ(screens.OpenedPopup<UncertainOutcomePopupConfig>()->Action, "M_UNCERTAIN_ACTION_LOCK");
    const auto done = notice.Tell(notice.Claim(), true);
    EXPECT_FALSE(done.IsCompleted());
    EXPECT_TRUE(RunUntil([&] { return done.IsCompleted(); }));
    EXPECT_FALSE(screens.OpenedPopup<UncertainOutcomePopupConfig>());

    // With nothing being found out, a request that was never sent is the connection's, as ever.
    const auto unsent = handler.HandleError(Lost("", Core::Rest::QueueRequestsDecorator::UnsentError));
    Step();
    EXPECT_EQ(Dismiss(), "$M_SEVER_ERROR_MESSAGE_2");
    server->Answer(R"({"result": true})", 200);
    Step(3);
    EXPECT_TRUE(unsent.IsCompleted());
    TakeLogs("Connection closed");
    TakeLogs("not sent");
}

TEST(UncertainOutcomeNoticeActions, EachChangeIsNamedByItsRoute) {
    const std::pair<const char*, const char*> cases[] = {
        {"POST /agent/submit/65e1", "M_UNCERTAIN_ACTION_AGENT"},
        {"POST /player/craft/7", "M_UNCERTAIN_ACTION_CRAFT"},
        {"POST /player/craft/retry/7", "M_UNCERTAIN_ACTION_CRAFT"},
        {"POST /item/5/use/2/lp/9", "M_UNCERTAIN_ACTION_ITEM"},
        {"POST /inbox/open/all", "M_UNCERTAIN_ACTION_INBOX"},
        {"PUT /team/3/tactic/1", "M_UNCERTAIN_ACTION_TACTIC"},
        {"POST /trainer", "M_UNCERTAIN_ACTION_COACH_HIRE"},
        {"POST /trainer/delete", "M_UNCERTAIN_ACTION_COACH_DISMISSAL"},
        {"POST /account", "M_UNCERTAIN_ACTION_NAME"},
        {"PUT /team/club/confirm", "M_UNCERTAIN_ACTION_ROSTER_CLUB"},
        {"PUT /team/t1/manager/9", "M_UNCERTAIN_ACTION_MANAGER"},
        // A literal segment wins over a "*" in its place.
        {"PUT /players/registry/replace", "M_UNCERTAIN_ACTION_REGISTER_SWAP"},
        {"PUT /players/registry/c1", "M_UNCERTAIN_ACTION_REGISTER"},
        // An empty last segment, of a craft without a live version or a card starred at its grade.
        {"POST /player/craft/", "M_UNCERTAIN_ACTION_CRAFT"},
        {"PUT /trade/favorite/100000001/", "M_UNCERTAIN_ACTION_STAR"},
        {"GET /trainer", "M_UNCERTAIN_ACTION_ANY"},
        {"POST /player/craft", "M_UNCERTAIN_ACTION_ANY"},
        {"PUT /never/heard/of", "M_UNCERTAIN_ACTION_ANY"},
    };
    for (const auto& [change, action] : cases)
        EXPECT_EQ(UncertainOutcomeNotice::ActionOf(change), action) << change;
}

/// The requests that change nothing of the player's, which a lost answer leaves nothing to find out of.
const std::set<std::string, std::less<>> NoChanges = {
    // Reads that carry what they ask in a body, and checks that change nothing.
    "POST /inbox",
    "POST /m/shop/purchase/info",
    "POST /shop/product/info",
    "POST /match/info",
    "POST /trade/baseprice",
    "POST /trade/baseprice/order",
    "POST /trade/daily/baseprice",
    "POST /trade/orders/bulk",
    "POST /trade/sold/preview",
    "POST /trade/sold/preview/coupon",
    "POST /static/ITEMS/multi/lang/{language}",
    "POST /static/bulk/lang/{language}",
    "PUT /account/name",
    "PUT /player/verify/lock/password",
    "POST /m/secondpass/verify",
    "POST /m/secondpass/confirm",
    "POST /m/login/guest/bind/check",
    // Signing in and out, before any screen of the game.
    "POST /m/login",
    "POST /m/login/check",
    "POST /m/token/refresh",
    "POST /logout",
    // The partner's payment token, renewed in the background.
    "PUT /v2/m/dw/tokens",
    // Reports of what the player was shown.
    "POST /m/playguide/start/{guide}",
    "POST /m/playguide/end/{guide}",
    // The support pages' and the log's.
    "POST /qel/Inquiry/GetToken",
    "POST /sarel/mobilelogs",
};

/// A path of the route, each "{name}" a segment of its own.
std::string SomePathOf(const Sandbox::Routes::Route& route) {
    static const std::regex parameter(R"(\{[^}]*\})");
    return route.Method + " " + std::regex_replace(route.Name.substr(route.Name.find(' ') + 1), parameter, "7");
}

class UncertainOutcomeNames : public EngineTest {
protected:
    GameConfig& config = ServiceLocator::Register(GameConfig::Load());
    Localization& localization = ServiceLocator::Emplace<Localization>();
};

/// Every change that the server serves, and those that the client sends elsewhere, is named in the notice of its lost
/// answer, with an English text: "Your last change" tells the player nothing of what may have been done.
TEST_F(UncertainOutcomeNames, EveryChangeRouteHasANameWithItsText) {
    std::vector<std::string> changes = {"PUT /pia/agreement/confirm", "PUT /item/check/multi"};
    std::set<std::string> served;
    const Sandbox::Routes routes;
    for (const auto& route : routes.All()) {
        served.insert(route.Name);
        // The local platform's own, which the game reaches through its facade and not over its client.
        const bool isPlatforms = route.Name.find(" /platform/") != std::string::npos;
        if (route.Method != "GET" && !isPlatforms && !NoChanges.contains(route.Name))
            changes.push_back(SomePathOf(route));
    }
    for (const auto& change : changes) {
        const std::string action = UncertainOutcomeNotice::ActionOf(change);
        EXPECT_NE(action, "M_UNCERTAIN_ACTION_ANY") << change << " has no name";
        EXPECT_NE(localization.GetString(action, ""), "") << action << " of " << change << " has no text";
    }
    for (const auto& route : NoChanges)
        EXPECT_TRUE(served.contains(route)) << route << " is served no more";
}

} // namespace
} // namespace VEXO::Tests
