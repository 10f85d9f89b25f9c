#include "tests/Support/DoubtfulJourney.h"

#include "Engine/Json/Record.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Team/TeamState.h"
#include "sandbox/Endpoints/Teams.h"

namespace VEXO::Tests {

namespace {

/// However many requests a server that answers nothing holds at once.
constexpr int AnyNumberHeld = 1000;
/// Past the client's time-out of 30 s.
constexpr TimeSpan PastTheTimeOut = 31_s;
/// What the player reads of a request known not to have reached the server.
constexpr const char* ConnectionNotice = "We can't reach the server.";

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
    Press(Find(path));
}

void DoubtfulJourney::PressNow(const Node& control) {
    ASSERT_TRUE(RunWhileStalled(AnyNumberHeld, 10_s, [this] { return IsReadyForInput(); }));
    Press(control);
}

void DoubtfulJourney::Press(const Node& control) {
    ScrollIntoView(control);
    Skip(FrameLength);
    const Vector2 center = control.Rect().WorldBounds().Center();
    Window.PressPointer(center);
    Skip(FrameLength);
    Window.ReleasePointer(center);
    Skip(FrameLength);
}

bool DoubtfulJourney::IsNoticeUp() {
    const std::string top = Screens().GetTopScreenName();
    return top == Game::GenericInfoPopupConfig::PopupName || top == Game::UncertainOutcomePopupConfig::PopupName;
}

std::string DoubtfulJourney::SquadsApart() {
    std::string apart;
    LocalServer.Run([&](Sandbox::Backend& host) {
        for (const auto& served : Sandbox::Teams::Squads(host.Accounts().At(User.Id))) {
            const auto& held = *Stores().GetState<Game::TeamState>().TeamSquadLists;
            const auto kept = std::ranges::find(held, served->Id, [](const auto& squad) { return squad->Id; });
            if (kept == held.end() || ToJson(**kept) != ToJson(*served))
                apart = "squad " + served->Id + " differs from the server's";
        }
    });
    return apart;
}

void DoubtfulJourney::TryLosing(const DoubtfulRequest& request, const LostAnswer& lost) {
    const std::size_t sent = LocalServer.Requests(request.Route).size();
    lost.Before(LocalServer, request.Route);
    if (request.Button)
        PressNow(request.Button);
    else
        PressNow(Pressed());
    // Until the request has come, each frame waits for all the work before it, such as a request that goes first: on
    // a busy machine the clock must not run on past that.
    ASSERT_TRUE(RunWhileStalled(0, 10_s, [&] { return LocalServer.Requests(request.Route).size() > sent; }))
        << request.Route << " was never sent";

    // The notice names the change in words that the outcome's may share.
    const auto isShown = [&] {
        const bool isTextShown = ShowsText(request.Shown) && !Screens().OpenConfig<Game::UncertainOutcomePopupConfig>();
        return !request.Shown.empty() && (Screens().GetTopScreenName() == request.Shown || isTextShown);
    };
    int notices = 0;
    bool wasShown = false;
    bool wasCheckingTold = false;
    bool wasNotCarriedOutTold = false;
    std::vector<std::string> misread;
    const auto readNotice = [&](const Game::UncertainOutcomePopupConfig& notice) {
        const std::string text = TextOf(std::string(Game::UncertainOutcomePopupConfig::PopupName));
        // The change is named, and the player learns what may have happened; no advice that would spend twice.
        const std::string change = Game::LocalizeKey(notice.Action);
        if (text.find(change) == std::string::npos)
            misread.push_back("the notice does not name the change, " + change + ": " + text);
        const bool isFindingOutTold = text.find("may have gone through") != std::string::npos &&
                                      text.find("checking with the server") != std::string::npos;
        const bool isRetryOffered = text.find("try again") != std::string::npos;
        if (!notice.IsNotCarriedOut && (!isFindingOutTold || isRetryOffered))
            misread.push_back("the notice of a change being found out does not say so: " + text);
        if (notice.IsNotCarriedOut && (text.find("didn't go through") == std::string::npos || !isRetryOffered))
            misread.push_back("the notice of a change not carried out does not say so: " + text);
    };
    const auto isFindingOutTold = [&] {
        // Read as soon as it is there, for it may go again before the screen takes input.
        const auto notice = Screens().OpenConfig<Game::UncertainOutcomePopupConfig>();
        if (!notice || notice->IsNotCarriedOut || !IsShown(Game::UncertainOutcomePopupConfig::PopupName))
            return false;
        readNotice(*notice);
        return wasCheckingTold = true;
    };
    // A change whose answer is lost at once is told so at once; one held is told once the client has given up. On a
    // busy machine the frames outrun the connection: the answer may be lost late in these frames, the account's reload
    // come back at once, and the outcome show before the notice could, for as briefly as a toast.
    RunWhileStalled(AnyNumberHeld, 3_s, [&] {
        wasShown = wasShown || isShown();
        return wasShown || isFindingOutTold();
    });
    if (!wasShown)
        Skip(PastTheTimeOut);
    lost.After(LocalServer);
    for (const TimeSpan end = Time::RealtimeSinceStartup() + FindingOut;
         !wasShown && Time::RealtimeSinceStartup() < end;) {
        Step();
        if (isShown()) {
            wasShown = true;
            break;
        }
        if (ShowsText(ConnectionNotice))
            misread.push_back("the connection's notice was shown for a request that reached the server");
        if (isFindingOutTold())
            continue;
        if (const auto notice = Screens().OpenConfig<Game::UncertainOutcomePopupConfig>();
            notice && IsReadyForInput()) {
            readNotice(*notice);
            wasNotCarriedOutTold = true;
            ++notices;
            Tap("confirmButton");
            ASSERT_TRUE(RunUntil([] { return !Screens().OpenConfig<Game::UncertainOutcomePopupConfig>(); }));
        } else if (Screens().GetTopScreenName() == Game::GenericInfoPopupConfig::PopupName && IsReadyForInput()) {
            ++notices;
            Tap("confirmButton");
            ASSERT_TRUE(RunUntil([] { return !IsNoticeUp(); }));
        }
    }
    misread.erase(std::ranges::unique(misread).begin(), misread.end());
    for (const auto& fault : misread)
        ADD_FAILURE() << fault;
    // Only an outcome found out before the notice could show needs none.
    EXPECT_TRUE(wasCheckingTold || !TellsFindingOut || (lost.IsCarriedOut && (wasShown || request.Shown.empty())))
        << "the player was never told that the game is finding out";
    const std::size_t went = LocalServer.Requests(request.Route).size() - sent;
    // One behind the faulted request that went is carried out, and shown.
    if (!request.Shown.empty())
        EXPECT_EQ(wasShown, lost.IsCarriedOut || went > 1) << "the top screen is " << Screens().GetTopScreenName();
    if (TellsFindingOut)
        EXPECT_EQ(wasNotCarriedOutTold, !lost.IsCarriedOut && went <= 1) << "whether it was not carried out";
    // The notice of a change found carried out goes by itself; the player confirms only that of one that was not.
    const int tapped = (lost.IsCarriedOut || went > 1) && TellsFindingOut ? MostNotices - 1 : MostNotices;
    EXPECT_LE(notices, tapped) << "the player had to confirm " << notices << " notices of one request";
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
