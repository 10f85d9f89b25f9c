#include "tests/Support/DoubtfulJourney.h"

#include "Game/Navigation/GenericPopups.h"

namespace VEXO::Tests {

namespace {

/// However many requests a server that answers nothing holds at once.
constexpr int AnyNumberHeld = 1000;
/// Past the client's time-out of 30 s.
constexpr TimeSpan PastTheTimeOut = 31_s;

} // namespace

const std::array<LostAnswer, 4> LostAnswers{{
    {"ResetAtOnce", [](Sandbox::TestSandbox& server, std::string_view route) { server.Reset(route, 1); },
     [](Sandbox::TestSandbox&) {}, false},
    {"RanAndClosedUnanswered",
     [](Sandbox::TestSandbox& server, std::string_view route) { server.LoseAnswer(route, 1); },
     [](Sandbox::TestSandbox&) {}, true},
    {"RanAndBrokenOff", [](Sandbox::TestSandbox& server, std::string_view route) { server.DropAnswer(route, 1); },
     [](Sandbox::TestSandbox&) {}, true},
    {"RanPastTheTimeOut", [](Sandbox::TestSandbox& server, std::string_view route) { server.Stall(route, 1); },
     [](Sandbox::TestSandbox& server) { server.Heal(); }, true},
}};

void DoubtfulJourney::PressNow(const std::string& path) {
    // The platform's own sheets lie over the game's loading overlay, which waits for them.
    const bool isOverTheGame = path.starts_with("PlatformPaymentSheet/");
    ASSERT_TRUE(
        RunWhileStalled(AnyNumberHeld, 10_s, [&] { return IsShown(path) && (isOverTheGame || IsReadyForInput()); }))
        << path << " is not there to be pressed";
    ScrollIntoView(Find(path));
    Skip(FrameLength);
    const Vector2 center = Find(path).Rect().WorldBounds().Center();
    Window.PressPointer(center);
    Skip(FrameLength);
    Window.ReleasePointer(center);
    Skip(FrameLength);
}

bool DoubtfulJourney::IsNoticeUp() {
    return Screens().GetTopScreenName() == Game::GenericInfoPopupConfig::PopupName;
}

void DoubtfulJourney::TryLosing(const DoubtfulRequest& request, const LostAnswer& lost) {
    const std::size_t sent = LocalServer.Requests(request.Route).size();
    lost.Before(LocalServer, request.Route);
    PressNow(request.Button);
    // Until the request has come, each frame waits for all the work before it, such as a request that goes first: on
    // a busy machine the clock must not run on past that.
    ASSERT_TRUE(RunWhileStalled(0, 10_s, [&] { return LocalServer.Requests(request.Route).size() > sent; }))
        << request.Route << " was never sent";
    Skip(PastTheTimeOut);
    lost.After(LocalServer);

    const auto isShown = [&] {
        return !request.Shown.empty() && (Screens().GetTopScreenName() == request.Shown || ShowsText(request.Shown));
    };
    int notices = 0;
    bool wasShown = false;
    for (const TimeSpan end = Time::RealtimeSinceStartup() + FindingOut; Time::RealtimeSinceStartup() < end;) {
        Step();
        if (isShown()) {
            wasShown = true;
            break;
        }
        if (IsNoticeUp() && IsReadyForInput()) {
            ++notices;
            Tap("confirmButton");
            ASSERT_TRUE(RunUntil([] { return !IsNoticeUp(); }));
        }
    }
    const std::size_t went = LocalServer.Requests(request.Route).size() - sent;
    // One behind the faulted request that went is carried out, and shown.
    if (!request.Shown.empty())
        EXPECT_EQ(wasShown, lost.IsCarriedOut || went > 1) << "the top screen is " << Screens().GetTopScreenName();
    EXPECT_LE(notices, MostNotices) << "the player was told of one request " << notices << " times";
    EXPECT_LE(went, request.Asked) << request.Route << " went out more often than it was asked for";
    const std::string apart = HoldingsApartAfter(User.Id);
    EXPECT_TRUE(apart.empty()) << apart;
    if (wasShown) {
        // Once its transition is over.
        Advance(300_ms);
        Screenshot(std::string("AfterALostAnswer-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    if (ExpectOnTheAccount)
        ExpectOnTheAccount(lost.IsCarriedOut);
    if (LeaveTheOutcome)
        LeaveTheOutcome(lost.IsCarriedOut);
    if (LeadsHome)
        ExpectAWayHome();
    TakeLogs("");
}

} // namespace VEXO::Tests
