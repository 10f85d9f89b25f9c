#include "Core/Rest/Decorators.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Core::Rest {
namespace {

/// A decorator whose reloads answer as the test says, each when the test says.
class UncertainOutcome : public Tests::EngineTest {
protected:
    UncertainOutcome() { SettleFor({5_s}); }

    void SettleFor(std::vector<TimeSpan> settles) {
        _decorator = MakeRef<UncertainOutcomeDecorator>(
            [this] {
                ++Reloads;
                Pending.emplace();
                return Pending->GetTask();
            },
            std::vector<TimeSpan>{1_s, 2_s, 4_s}, std::move(settles));
    }

    /// Sends a request of that verb, to which the server answers so.
    ResponseContext Send(const std::string& verb, HttpResponse answer, bool isLookup = false, bool isReport = false,
                         bool isRead = false) {
        const UncertainOutcomeDecorator::Next next = [answer](RequestContext, CancellationToken) {
            return TaskFromResult(ResponseContext(answer, std::nullopt, {}));
        };
        return Await(_decorator->SendAsyncRequest({.Path = "http://127.0.0.1:8080/trade/buy?lpver=3",
                                                   .HttpVerb = verb,
                                                   .IsLookup = isLookup,
                                                   .IsReport = isReport,
                                                   .IsRead = isRead},
                                                  {}, next));
    }

    /// Sends a change that its caller cancels, before it goes out or while the server has it.
    void SendCancelled(bool isBeforeSending) {
        CancellationSource caller;
        if (isBeforeSending)
            caller.Cancel();
        const CompletionSource<ResponseContext> exchange;
        const auto sent =
            _decorator->SendAsyncRequest({.HttpVerb = "POST"}, caller.Token(),
                                         [&](RequestContext, CancellationToken) { return exchange.GetTask(); });
        caller.Cancel();
        exchange.TrySetResult(ResponseContext({.Result = HttpResponse::Outcome::Canceled},
                                              RestError{std::make_exception_ptr(OperationCanceled{})}, {}));
        Await(sent);
    }

    /// Ends the reload under way.
    void Reloaded(bool isDone) {
        ASSERT_TRUE(Pending);
        std::exchange(Pending, std::nullopt)->TrySetResult(isDone);
        Step();
    }

    static HttpResponse Lost() { return {.Result = HttpResponse::Outcome::Failed}; }
    static HttpResponse Answered(int status, std::string body) {
        return {.Result = HttpResponse::Outcome::Answered, .Status = status, .Body = std::move(body)};
    }

    int Reloads = 0;
    std::optional<CompletionSource<bool>> Pending;

private:
    Ref<UncertainOutcomeDecorator> _decorator;
};

TEST_F(UncertainOutcome, OnlyAChangeWhoseOutcomeIsUnknownIsFollowedByAReload) {
    const struct {
        const char* Verb;
        HttpResponse Answer;
        int Reloads;
        bool IsLookup = false;
        bool IsReport = false;
        bool IsRead = false;
    } cases[] = {
        {"GET", Lost(), 0},
        // A lookup that a body has to carry, as the static tables are asked for, changes nothing either.
        {"POST", Answered(503, "{"), 0, true},
        // A report of what the player was shown leaves nothing to find out either.
        {"POST", Lost(), 0, false, true},
        // Nor does a read that carries its question in a body, such as a page of the inbox.
        {"POST", Lost(), 0, false, false, true},
        {"POST", Answered(200, R"({"result": true})"), 0},
        {"POST", Answered(400, R"({"result": false, "reason": "NOT_ENOUGH_BP"})"), 0},
        {"POST", {.Result = HttpResponse::Outcome::TimedOut}, 1},
        {"PUT", Lost(), 1},
        // Refused before it could go out, it changed nothing.
        {"PUT", {.Result = HttpResponse::Outcome::Failed, .IsUnsent = true}, 0},
        {"POST", Answered(200, "<html>Please hold</html>"), 1},
        {"POST", Answered(503, "{"), 1},
        {"DELETE", Answered(502, "{}"), 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.Verb) + " " + test.Answer.Body);
        Reloads = 0;
        const ResponseContext response = Send(test.Verb, test.Answer, test.IsLookup, test.IsReport, test.IsRead);
        Step();
        EXPECT_EQ(Reloads, test.Reloads);
        // The change is named to whoever tells the player of it.
        EXPECT_EQ(response.UncertainChange(), test.Reloads ? test.Verb + std::string(" /trade/buy") : "");
        if (Pending)
            Reloaded(true);
    }
}

TEST_F(UncertainOutcome, AChangeCancelledOnItsWayIsReloadedAndOneCancelledBeforeItWentOutIsNot) {
    for (const bool isCanceledFirst : {false, true}) {
        SCOPED_TRACE(isCanceledFirst ? "cancelled before" : "cancelled on its way");
        Reloads = 0;
        SendCancelled(isCanceledFirst);
        Step();
        EXPECT_EQ(Reloads, isCanceledFirst ? 0 : 1);
        if (Pending)
            Reloaded(true);
        Advance(1_min);
        if (Pending)
            Reloaded(true);
    }
}

TEST_F(UncertainOutcome, AFailedReloadIsTriedAgainAfterEachWaitUntilOneSucceeds) {
    Send("POST", Lost());
    Step();
    ASSERT_EQ(Reloads, 1);
    Reloaded(false);
    Advance(900_ms);
    EXPECT_EQ(Reloads, 1) << "the first wait is a second";
    Advance(200_ms);
    ASSERT_EQ(Reloads, 2);
    Reloaded(false);
    Advance(1900_ms);
    EXPECT_EQ(Reloads, 2);
    Advance(200_ms);
    ASSERT_EQ(Reloads, 3);
    // The waits grow to their last, which then repeats.
    for (int attempt = 4; attempt <= 6; ++attempt) {
        Reloaded(false);
        Advance(3900_ms);
        EXPECT_EQ(Reloads, attempt - 1);
        Advance(200_ms);
        ASSERT_EQ(Reloads, attempt);
    }
    Reloaded(true);
    Advance(5100_ms);
    ASSERT_EQ(Reloads, 7) << "and one late reload";
    Reloaded(true);
    Advance(1_min);
    EXPECT_EQ(Reloads, 7);
}

TEST_F(UncertainOutcome, AHealthyAnswerBringsTheNextTryForward) {
    Send("POST", Lost());
    Step();
    Reloaded(false);
    Advance(500_ms);
    ASSERT_EQ(Reloads, 1);
    Send("GET", Answered(200, R"({"result": true})"));
    Step(2);
    EXPECT_EQ(Reloads, 2);
}

TEST_F(UncertainOutcome, OutcomesUnknownWhileAReloadRunsAreCoveredByOneMoreAfterIt) {
    Send("POST", Lost());
    Step();
    Send("POST", Lost());
    Send("PUT", Answered(200, ""));
    Step();
    EXPECT_EQ(Reloads, 1);
    Reloaded(true);
    EXPECT_EQ(Reloads, 2);
    Reloaded(true);
    Advance(10_s);
    ASSERT_EQ(Reloads, 3) << "and one late reload";
    Reloaded(true);
    Advance(1_min);
    EXPECT_EQ(Reloads, 3);
}

TEST_F(UncertainOutcome, TheServerIsGivenTimeToCarryOutWhatItGotLateAndThenReloadedOnceMore) {
    Send("POST", {.Result = HttpResponse::Outcome::TimedOut});
    Step();
    Reloaded(true);
    Advance(4900_ms);
    EXPECT_EQ(Reloads, 1) << "the late reload waits for the server";
    // A new unknown outcome is reloaded at once, and puts the late reload off until the server has had time for it.
    Send("DELETE", Lost());
    Step();
    ASSERT_EQ(Reloads, 2);
    Reloaded(true);
    Advance(4900_ms);
    EXPECT_EQ(Reloads, 2);
    Advance(200_ms);
    ASSERT_EQ(Reloads, 3);
    // A late reload that fails is tried again like any other.
    Reloaded(false);
    Send("GET", Answered(200, R"({"result": true})"));
    Step(2);
    ASSERT_EQ(Reloads, 4);
    Reloaded(true);
    Advance(1_min);
    EXPECT_EQ(Reloads, 4);
}

TEST_F(UncertainOutcome, TheLateReloadsFollowOneAnotherAndANewUnknownOutcomeStartsThemAgain) {
    SettleFor({5_s, 20_s});
    Send("POST", Lost());
    Step();
    Reloaded(true);
    Advance(5100_ms);
    ASSERT_EQ(Reloads, 2);
    Reloaded(true);
    Advance(19_s);
    EXPECT_EQ(Reloads, 2) << "the second waits its own time after the first";
    Advance(1100_ms);
    ASSERT_EQ(Reloads, 3);
    Reloaded(true);
    Advance(1_min);
    ASSERT_EQ(Reloads, 3);

    Send("PUT", Lost());
    Step();
    ASSERT_EQ(Reloads, 4);
    Reloaded(true);
    Advance(5100_ms);
    ASSERT_EQ(Reloads, 5);
    Reloaded(true);
    Advance(10_s);
    // An unknown outcome between them puts the series back to its first wait.
    Send("POST", Lost());
    Step();
    ASSERT_EQ(Reloads, 6);
    Reloaded(true);
    Advance(5100_ms);
    ASSERT_EQ(Reloads, 7);
    Reloaded(true);
    Advance(20100_ms);
    ASSERT_EQ(Reloads, 8);
    Reloaded(true);
    Advance(1_min);
    EXPECT_EQ(Reloads, 8);
}

} // namespace
} // namespace VEXO::Core::Rest
