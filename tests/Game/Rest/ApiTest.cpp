#include "Game/Rest/Api.h"
#include "Core/DataBroker/DataBroker.h"
#include "Core/Rest/Decorators.h"
#include "Engine/Base/Platform.h"
#include "Game/Rest/ClientLogApi.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

#include <chrono>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Core::ServiceLocator;
using Core::Rest::RestProvider;
using Server::ErrorCodeGameServer;
using testing::ElementsAre;

struct NotingErrorHandler final : IApiErrorHandler {
    Task<> HandleError(ApiError error) override {
        Errors.push_back(std::move(error));
        return Popup;
    }

    std::vector<ApiError> Errors;
    Task<> Popup = CompletedTask();
};

/// The whole stack, over real HTTP.
class ApiTest : public EngineTest {
protected:
    ApiTest() {
        ServiceLocator::Register<IApiErrorHandler>(handler);
        for (const std::string method : {"GET", "POST", "PUT", "DELETE"})
            server.Answer(method + " /ok/{rest...}", {.Body = R"({"result":true})"});
    }

    ApiResult<> Receive(std::string body, int status = 200, ApiErrorInterceptor interceptor = {}) {
        server.Answer("GET /scripted", {.Status = status, .Body = std::move(body)}, 1);
        return Await(GetResult(provider.SendGetAsync("/scripted"), std::move(interceptor)));
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const auto& request : server.Requests())
            targets.push_back(request.Target);
        return targets;
    }

    bool HasArrived(std::size_t count) {
        return WaitFor([&] { return server.Requests().size() >= count; });
    }

    /// Asks for a large account, read on a worker, and then for a small buy, whose answer surely arrives second while
    /// the account is still being read; `seen` gets the coins of each as its records are handed on.
    std::pair<Task<Core::Rest::ResponseContext>, Task<Core::Rest::ResponseContext>>
    SendLargeThenSmall(std::vector<int>& seen) {
        broker.ConnectToResource<int>("Coins", [] { return 0; }, [&seen](int coins) { seen.push_back(coins); });
        const auto reply = [](int coins, std::size_t padding) {
            return fmt::format(R"({{"result":true,"resources":[{{"resource":"Coins","body":{}}}],"padding":"{}"}})",
                               coins, std::string(padding, 'x'));
        };
        server.Answer("GET /account", {.Body = reply(1, 4 << 20)}, 1);
        server.Answer("POST /buy", {.Body = reply(2, 0)}, 1);
        // Five stalled requests leave the account the last free connection, so the buy goes out only once the
        // account's last byte has arrived.
        server.Stall("GET /stalled", 5);
        for (int count = 0; count < 5; ++count)
            provider.SendGetAsync("/stalled").Send().Forget();
        EXPECT_TRUE(HasArrived(5));
        auto account = provider.SendGetAsync("/account").Send();
        return {std::move(account), provider.SendPostAsync("/buy", Json::Object{}).Send()};
    }

    Sandbox::TestSandbox server;
    Ref<NotingErrorHandler> handler = MakeRef<NotingErrorHandler>();
    Core::DataBroker& broker = ServiceLocator::Emplace<Core::DataBroker>();
    RestProvider provider{server.Url(), 30_s, {MakeRef<Core::Rest::DataBrokerDecorator>()}};
};

TEST_F(ApiTest, BodiesAndHeadersReachTheWire) {
    provider.SetDefaultRequestHeader("Authorization", "Bearer t");
    Await(provider.PushPostAsync("/ok/a", Json::Object{}).Send());
    Await(provider.PushPutAsync("/ok/b").Send());
    Await(provider.SendPostAsync("/ok/c", false).Send());
    Await(provider.SendAbsoluteGetAsync(server.Url() + "/ok/d", {}, {{"If-None-Match", "v1"}}).Send());
    provider.CancelAll();
    Await(provider.SendDeleteAsync("/ok/e").Send());

    std::vector<std::string> seen;
    for (const auto& request : server.Requests()) {
        seen.push_back(fmt::format("{} {}|{}|{}{}", request.Method, request.Body,
                                   request.Headers.ValueOr("content-type"), request.Headers.ValueOr("authorization"),
                                   request.Headers.ValueOr("if-none-match")));
    }
    EXPECT_THAT(seen, ElementsAre("POST {}|application/json|Bearer t", "PUT ||Bearer t",
                                  "POST false|application/json|Bearer t", "GET ||v1", "DELETE ||"));

    const Json large = std::string(300'000, 'x');
    Await(provider.SendPostAsync("/ok/large", large).Send());
    EXPECT_TRUE(server.Requests().back().Body == large.Dump());
}

TEST_F(ApiTest, ValuesFromOutsideCannotChangeTheEndpoint) {
    const auto path = Path("/ok/{}/{}", "a/../b?c#d", 7).Query("types[]", std::vector{1, 2}).Query("q", "x&y=한");
    Await(provider.SendGetAsync(RestPath(path).Query("absent", std::optional<int>())).Send());

    for (const RestPath& unsafe : {Path("/ok/{}/x", ".."), Path("/ok/{}", ".").Query("a", 1),
                                   RestPath::Verbatim("@127.0.0.1/"), RestPath::Verbatim("/ok/%2e%2E/x")}) {
        const auto result = Await(GetResult(provider.SendGetAsync(unsafe)));
        EXPECT_EQ(result.GetErrorReason(), ApiError::UnsafePathReason);
        EXPECT_EQ(result.Error->Type, ApiErrorType::Server);
    }
    EXPECT_THAT(Targets(), ElementsAre("/ok/a%2F..%2Fb%3Fc%23d/7?types%5B%5D=1&types%5B%5D=2&q=x%26y%3D%ED%95%9C"));
    EXPECT_FALSE(Await(Http::Send({.Url = "file:///etc/hostname"})).IsSuccessful());
}

TEST_F(ApiTest, RepliesBecomeResults) {
    struct Case {
        std::string Body;
        int Status;
        ApiErrorType Type;
        int Code;
    };
    for (const Case& test : std::initializer_list<Case>{
             {R"({"result":false,"code":30000456})", 200, ApiErrorType::Server, 30000456},
             {R"({"code":1.5})", 200, ApiErrorType::Server, 0},
             {R"({"code":10500017})", 500, ApiErrorType::Network, 10500017},
             {R"({"result":true})", 401, ApiErrorType::Network, 0},
             {"<html>Bad gateway", 502, ApiErrorType::Network, 0},
             {"", 200, ApiErrorType::Network, 0},
             {R"({"result":tr)", 200, ApiErrorType::Network, 0},
             {R"({"result":true,"code":"_x","timestamp":[]})", 200, ApiErrorType::Network, 0},
             {std::string(100'000, '['), 200, ApiErrorType::Network, 0},
         }) {
        SCOPED_TRACE(test.Body.substr(0, 60));
        const auto result = Receive(test.Body, test.Status);
        ASSERT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.Error->Type, test.Type);
        EXPECT_EQ(result.Error->Code, test.Code);
        EXPECT_EQ(result.Data != nullptr, test.Type == ApiErrorType::Server);
        EXPECT_EQ(std::exchange(handler->Errors, {}).size(), 1u);
    }
    EXPECT_EQ(TakeLogs("code: "), 1);

    EXPECT_TRUE(Receive(R"({"result":true})").IsSuccess);
    EXPECT_THAT(Receive(R"({"code":"5__x"})").Error->ThirdPartyCode, ElementsAre("", "x"));
    EXPECT_THAT(Receive(R"({"code":"7_a","thirdPartyCode":["b"]})").Error->ThirdPartyCode, ElementsAre("b"));
}

TEST_F(ApiTest, AnInterceptorTakesOnlyServerErrorsAndTheCallerWaitsForTheRest) {
    const auto interceptor = InterceptCodes(ErrorCodeGameServer::ITEM_IS_EXPIRED);
    EXPECT_TRUE(Receive(R"({"code":30000222})", 200, interceptor).Error->IsIntercepted);
    EXPECT_TRUE(handler->Errors.empty());
    EXPECT_FALSE(Receive(R"({"code":30000222})", 500, interceptor).Error->IsIntercepted);

    const CompletionSource<> popup;
    handler->Popup = popup.GetTask();
    server.Refuse("GET /refused", Sandbox::Refusal(ErrorCodeGameServer::NOT_ENOUGH_BP));
    const auto call = As(provider.SendGetAsync("/refused"))
                          .WithInterceptor(interceptor)
                          .WithErrorHandling(ErrorHandlingConfig::SuppressServer())
                          .Send();
    ASSERT_TRUE(WaitFor([&] { return handler->Errors.size() == 2; }));
    EXPECT_EQ(handler->Errors[1].HandlingConfig, ErrorHandlingConfig::SuppressServer());
    EXPECT_FALSE(call.IsCompleted());
    popup.TrySetResult();
    EXPECT_TRUE(call.IsSucceeded());
}

TEST_F(ApiTest, ClockAndRecordsArriveBeforeTheResultUnlessTheStatusIsAnError) {
    std::vector<std::int64_t> seen;
    broker.ConnectToSyncTime([&](std::int64_t timestamp) { seen.push_back(timestamp); });
    broker.ConnectToResource<int>("Coins", [] { return 0; }, [&](int coins) { seen.push_back(coins); });
    const std::string body = R"({"result":false,"timestamp":99,"resources":[{"resource":"Coins","body":5}]})";
    Receive(body, 404);
    Receive(body);
    EXPECT_THAT(seen, ElementsAre(99, 5));
}

/// A large reply is read on a worker; a small one that the server gave after it must not be overtaken by it, or the
/// older records would replace the newer ones.
TEST_F(ApiTest, RecordsArriveInTheOrderOfTheReplies) {
    std::vector<int> seen;
    const auto [account, buy] = SendLargeThenSmall(seen);
    ASSERT_TRUE(WaitFor([&] { return account.IsCompleted() && buy.IsCompleted(); }));
    EXPECT_THAT(seen, ElementsAre(1, 2));
    provider.CancelAll();
}

/// A reply that waited for an earlier one to be read goes on as soon as that one has, between frames: with many
/// requests in flight a frame each would let their replies out one a frame.
TEST_F(ApiTest, AReplyThatWaitedForAnEarlierOneGoesOnWithoutAFrame) {
    std::vector<int> seen;
    const auto [account, buy] = SendLargeThenSmall(seen);
    const auto frames = Time::FrameCount();
    // Only the events are handled here, as between a window's frames; no frame runs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(account.IsCompleted() && buy.IsCompleted()) && std::chrono::steady_clock::now() < end)
        Platform::PumpEvents(5_ms);
    EXPECT_TRUE(account.IsCompleted() && buy.IsCompleted());
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    provider.CancelAll();
}

/// A reply to a request sent ahead of the step that takes it says at once how it went, while its records, its result
/// and the popup of its failure wait for its release; and nothing of one whose session ends first is told.
TEST_F(ApiTest, AHeldReplyIsHandedOnOnlyOnceReleased) {
    std::vector<int> seen;
    broker.ConnectToResource<int>("Coins", [] { return 0; }, [&](int coins) { seen.push_back(coins); });
    const auto send = [&](const CompletionSource<>& release, std::optional<bool>& answered) {
        return GetResult(provider.SendGetAsync("/held").HoldingRecordsUntil(
            release.GetTask(),
            [&answered](const Core::Rest::ResponseContext& reply) { answered = reply.IsSuccessful(); }));
    };
    struct Case {
        std::string Body;
        int Status;
        bool IsSuccess;
        std::vector<int> Records;
    };
    for (const Case& test : std::initializer_list<Case>{
             {R"({"result":true,"resources":[{"resource":"Coins","body":5}]})", 200, true, {5}},
             {R"({"result":true})", 200, true, {}},
             {R"({"result":false,"code":30000456})", 200, false, {}},
             {R"({"result":true})", 503, false, {}},
         }) {
        SCOPED_TRACE(test.Body);
        server.Answer("GET /held", {.Status = test.Status, .Body = test.Body}, 1);
        const CompletionSource<> release;
        std::optional<bool> answered;
        const auto call = send(release, answered);
        ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }));
        EXPECT_EQ(*answered, test.Status == 200);
        Step(3);
        EXPECT_FALSE(call.IsCompleted());
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(handler->Errors.empty());
        release.TrySetResult();
        EXPECT_EQ(Await(call).IsSuccess, test.IsSuccess);
        EXPECT_EQ(std::exchange(seen, {}), test.Records);
        EXPECT_EQ(std::exchange(handler->Errors, {}).size(), test.IsSuccess ? 0u : 1u);
    }

    server.Answer("GET /held", {.Body = R"({"result":false,"code":30000456})"}, 1);
    const CompletionSource<> never;
    std::optional<bool> answered;
    const auto untaken = send(never, answered);
    ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }));
    provider.CancelAll();
    const auto result = Await(untaken);
    EXPECT_TRUE(IsCancellation(result.Error->Cause));
    EXPECT_EQ(result.Error->Code, 0);
}

TEST_F(ApiTest, QueuedRequestsRunInOrderWithTheHeadersOfTheirTurn) {
    server.Stall("POST /slow");
    CancellationSource impatience;
    const auto first = provider.PushPostAsync("/slow").Send();
    const auto canceled = provider.PushGetAsync("/ok/canceled").WithCancellation(impatience.Token()).Send();
    const auto last = provider.PushGetAsync("/ok/last").Send();
    impatience.Cancel();
    ASSERT_TRUE(HasArrived(1));
    const auto immediate = provider.SendGetAsync("/ok/immediate").Send();
    ASSERT_TRUE(WaitFor([&] { return immediate.IsCompleted(); }));
    provider.SetDefaultRequestHeader("User-Agent", "Late/1");

    Skip(29_s);
    EXPECT_FALSE(first.IsCompleted());
    server.Heal();
    EXPECT_TRUE(Await(last).IsSuccessful());
    EXPECT_EQ(first.GetResult().Raw().Result, HttpResponse::Outcome::Answered);
    EXPECT_TRUE(IsCancellation(canceled.GetResult().Error()->Cause));
    EXPECT_THAT(Targets(), ElementsAre("/slow", "/ok/immediate", "/ok/last"));
    EXPECT_EQ(server.Requests().back().Headers.at("user-agent"), "Late/1");
}

/// A request left unanswered until its time-out takes the ones waiting behind it down with it, at once and unsent, so
/// that their callers hear of it together instead of one time-out after another; whatever is sent afterwards goes out,
/// such as what the caller of the one that timed out sends as it hears of it.
TEST_F(ApiTest, ATimeOutInTheQueueFailsTheRequestsWaitingBehindItAtOnce) {
    const auto sendOnHearing = [this](Task<Core::Rest::ResponseContext> heard) -> Task<Core::Rest::ResponseContext> {
        co_await heard;
        co_return co_await provider.PushGetAsync("/ok/heard").Send();
    };
    for (const bool isLookup : {false, true}) {
        SCOPED_TRACE(isLookup ? "a lookup" : "a change");
        server.Stall("POST /slow", 1);
        const std::size_t before = server.Requests().size();
        auto request = provider.PushPostAsync("/slow", Json::Object{});
        if (isLookup)
            request.AsLookup();
        CancellationSource impatience;
        const auto first = request.Send();
        const auto heard = sendOnHearing(first);
        const auto behind = GetResult(provider.PushGetAsync("/ok/behind"));
        const auto lookup = provider.PushPostAsync("/ok/lookup", Json::Object{}).AsLookup().Send();
        const auto canceled = provider.PushGetAsync("/ok/canceled").WithCancellation(impatience.Token()).Send();
        impatience.Cancel();
        ASSERT_TRUE(HasArrived(before + 1));

        Skip(30_s);
        ASSERT_TRUE(WaitFor([&] { return first.IsCompleted() && behind.IsCompleted() && lookup.IsCompleted(); }));
        EXPECT_EQ(first.GetResult().Raw().Result, HttpResponse::Outcome::TimedOut);
        EXPECT_EQ(lookup.GetResult().Raw().Result, HttpResponse::Outcome::TimedOut);
        EXPECT_FALSE(IsCancellation(lookup.GetResult().Error()->Cause));
        EXPECT_EQ(behind.GetResult().Error->Type, ApiErrorType::Network);
        EXPECT_TRUE(IsCancellation(Await(canceled).Error()->Cause));
        EXPECT_EQ(Await(heard).Raw().Result, HttpResponse::Outcome::Answered)
            << "what the caller sent as it heard failed";
        EXPECT_EQ(server.Requests().size(), before + 2);
        // Told once per caller, as each would have been at its own time-out.
        EXPECT_EQ(std::exchange(handler->Errors, {}).size(), 1);

        EXPECT_TRUE(Await(GetResult(provider.PushGetAsync("/ok/after"))).IsSuccess);
        EXPECT_EQ(Targets().back(), "/ok/after");
    }
}

/// The queue lets the next request go once a lookup's reply has arrived, while the lookup's records are still held;
/// after any other request, only once it has come back through the chain. The records keep the replies' order.
TEST_F(ApiTest, AQueuedLookupLetsTheNextGoOnceItsReplyHasArrived) {
    std::vector<int> seen;
    broker.ConnectToResource<int>("Coins", [] { return 0; }, [&](int coins) { seen.push_back(coins); });
    const auto coins = [](int count) {
        return fmt::format(R"({{"result":true,"resources":[{{"resource":"Coins","body":{}}}]}})", count);
    };
    for (const bool isLookup : {true, false}) {
        SCOPED_TRACE(isLookup ? "a lookup" : "a change");
        server.Answer("POST /first", {.Body = coins(1)}, 1);
        server.Answer("POST /next", {.Body = coins(2)}, 1);
        const std::size_t before = server.Requests().size();
        const CompletionSource<> release;
        auto request = provider.PushPostAsync("/first", Json::Object{}).HoldingRecordsUntil(release.GetTask());
        if (isLookup)
            request.AsLookup();
        const auto first = request.Send();
        const auto next = provider.PushPostAsync("/next", Json::Object{}).Send();
        ASSERT_TRUE(HasArrived(before + 1));
        Step(5);
        EXPECT_EQ(server.Requests().size(), before + (isLookup ? 2 : 1));
        EXPECT_FALSE(first.IsCompleted());
        EXPECT_TRUE(seen.empty());

        release.TrySetResult();
        EXPECT_TRUE(Await(first).IsSuccessful());
        EXPECT_TRUE(Await(next).IsSuccessful());
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre(1, 2));
    }
}

TEST_F(ApiTest, LogoutCancelsWhatIsInFlightAndWhatWasPrepared) {
    server.Stall("GET /slow");
    const auto inFlight = GetResult(provider.SendGetAsync("/slow"));
    const auto prepared = As(provider.SendGetAsync("/ok/prepared"));
    ASSERT_TRUE(HasArrived(1));
    provider.CancelAll();
    EXPECT_TRUE(IsCancellation(Await(inFlight).Error->Cause));
    EXPECT_TRUE(IsCancellation(Await(prepared.Send()).Error->Cause));
    EXPECT_TRUE(Await(GetResult(provider.SendGetAsync("/ok/later"))).IsSuccess);
}

TEST_F(ApiTest, AChangeIsNeverSentTwice) {
    server.Drop("POST /buy");
    for (const Json& body : {Json{{"id", 1}}, Json()}) {
        Await(provider.SendGetAsync("/ok/warm").Send());
        EXPECT_EQ(Await(provider.SendPostAsync("/buy", body).Send()).StatusCode(), 0);
    }
    EXPECT_THAT(Targets(), ElementsAre("/ok/warm", "/buy", "/ok/warm", "/buy"));

    server.Stop();
    EXPECT_EQ(Await(GetResult(provider.SendGetAsync("/ok/down"))).Error->Type, ApiErrorType::Network);
    server.Start();
    EXPECT_TRUE(Await(GetResult(provider.SendPostAsync("/ok/up", Json::Object{}))).IsSuccess);
}

TEST_F(ApiTest, WaitingForAConnectionDoesNotSpendTheTimeout) {
    server.Stall("GET /image", 6);
    server.Answer("GET /image", {.Status = 304, .Headers = {{"ETag", "v1"}}});
    std::vector<Task<HttpResponse>> images;
    for (int count = 0; count < 7; ++count)
        images.push_back(Http::Send({.Url = server.Url() + "/image", .Timeout = 10_s}));
    ASSERT_TRUE(HasArrived(6));
    Skip(10_s);

    const HttpResponse last = Await(images.back());
    EXPECT_EQ(images.front().GetResult().Result, HttpResponse::Outcome::TimedOut);
    EXPECT_TRUE(last.IsSuccessful());
    EXPECT_EQ(last.Status, 304);
    EXPECT_EQ(last.Header("eTag"), "v1");
}

TEST_F(ApiTest, ALargeBodyArrivesWholeAndARedirectLeavesOnlyItsTarget) {
    std::string large;
    for (int index = 0; large.size() < 3'000'000; ++index)
        large += std::to_string(index) + ',';
    server.Answer("GET /large", {.Body = large});
    server.Answer("GET /moved", {.Status = 302, .Body = "moved", .Headers = {{"location", "/large"}}});
    for (const std::string path : {"/large", "/moved"}) {
        const HttpResponse response = Await(Http::Send({.Url = server.Url() + path, .Timeout = 10_s}));
        EXPECT_TRUE(response.IsSuccessful()) << path;
        EXPECT_EQ(response.Body.size(), large.size()) << path;
        EXPECT_TRUE(response.Body == large) << path;
    }

    // Shared, each piece's bytes stay where they are for its keeper, the redirect's own too, and are never written
    // again: after the end, every kept piece is still the start of the body it came in.
    for (const std::string path : {"/large", "/moved"}) {
        struct Kept {
            std::string_view Body;
            std::shared_ptr<const void> Keeper;
            int Room;
        };
        std::vector<Kept> kept;
        int room = 0;
        const auto response =
            Await(Http::SendShared({.Url = server.Url() + path,
                                    .Timeout = 10_s,
                                    .OnArrived = [&](std::string_view body, const std::shared_ptr<const void>& keeper) {
                                        room += body.empty() ? 1 : 0;
                                        if (keeper)
                                            kept.push_back({body, keeper, room});
                                    }}));
        EXPECT_TRUE(response->Body == large) << path;
        ASSERT_FALSE(kept.empty()) << path;
        EXPECT_EQ(kept.back().Keeper.get(), response.get()) << path;
        for (const auto& [body, keeper, keptRoom] : kept) {
            const std::string_view whole = keptRoom == room ? std::string_view(large) : "moved";
            EXPECT_TRUE(body == whole.substr(0, body.size())) << path << " " << body.size();
        }
    }
}

/// A large reply's long lists are not held as trees: they stay text in the reply, read from there as the tree reads.
TEST_F(ApiTest, ALargeReplysLongListStaysTextInTheReply) {
    std::string items;
    for (int index = 0; items.size() < 1'500'000; ++index)
        items += (index ? ",{\"id\":" : "{\"id\":") + std::to_string(index) + R"(,"name":"item, [)" +
                 std::to_string(index) + R"(]"})";
    const std::string body = R"({"result":true,"items":[)" + items + "]}";
    server.Answer("GET /long", {.Body = body});
    const Core::Rest::ResponseContext reply = Await(provider.SendGetAsync("/long").Send());
    const Json& list = reply.Body()["items"];
    EXPECT_NE(list.KeptText(), nullptr);
    EXPECT_TRUE(list.Dump() == Json::Parse(body)["items"].Dump());
}

/// Qt's network thread holds a request's connection and buffers until it has taken in the request's end. The sanitizer
/// finds whatever it still holds when the program ends, so this test is judged there: it ends with requests under way
/// and one not yet sent, as when a player quits in the middle of a purchase.
TEST_F(ApiTest, RequestsLeftAtTheEndOfTheProgramLeaveNothingBehind) {
    server.Stall("POST /slow");
    Await(provider.SendGetAsync("/ok/warm").Send());
    const HttpRequest change{.Method = "POST", .Url = server.Url() + "/slow", .Body = std::string("{}")};
    for (int request = 0; request < 5; ++request)
        Http::Send(change).Forget();
    ASSERT_TRUE(HasArrived(6));
    Http::Send(change).Forget();
}

TEST_F(ApiTest, ClientLogsAreDroppedUntilTheLogServerIsKnown) {
    server.Answer("POST /sarel/mobilelogs", {.Status = 500});
    ClientLogApi logs;
    logs.SendPlayerStaticDataNullLog("early", "1, 2");
    logs.Initialize("127.0.0.1", server.Port(), "http", "1.2", 12);
    logs.SendLogOfRestoreAction("me", "action_restore_none", std::nullopt, "", "p1", true);
    Step();
    logs.SendFeMatchStateLog("me", "match_state_request", "");
    Step();

    const std::string client =
        R"({"platform":"Android","store":"google","clientVersion":"1.2","clientVersionCode":12,)";
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Body,
              client + R"("owner":"me","type":"action_restore_none","productid":"p1","restoreButtonClicked":true})");
    EXPECT_EQ(requests[1].Body, client + R"("owner":"me","type":"match_state_request","extra":"none"})");
    EXPECT_TRUE(handler->Errors.empty());
}

} // namespace
} // namespace VEXO::Tests
