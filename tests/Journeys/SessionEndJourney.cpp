#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"
#include "tests/Support/ShopOffers.h"

#include <functional>

namespace VEXO::Tests {
namespace {

using namespace Game;

using namespace ShopOffers;

constexpr auto LoginCheckRoute = "POST /m/login/check";

/// Where a player may be when the session ends under him.
struct Place {
    const char* Name;
    std::function<void()> Reach;
    /// The requests that the server holds there.
    int Held = 0;
};

class SessionEndJourney : public Journey {
protected:
    static const SyncTimeState& Clock() { return Stores().GetState<SyncTimeState>(); }
    static bool IsOnTop(std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, Screens().GetTopScreenName()) != names.end();
    }

    void OpenShopTab(const std::string& button, const std::string& screen) {
        Tap("shopTab");
        // The shop opens on an unvisited event tab, and after that on the offers for the player.
        ASSERT_TRUE(RunUntil([&] {
            const std::string top = Screens().GetTopScreenName();
            return top.starts_with("Shop") && top.ends_with("TabScreen") && IsReadyForInput();
        }));
        if (Screens().GetTopScreenName() != screen)
            Tap(button);
        WaitForScreen(screen);
        Advance(2_s);
    }

    /// The session ends in the frame after the server's clock has moved its estimate on, a change that no pass has
    /// told yet, as a notice of revoked tokens, once confirmed, may end it. The next sign-in is held for a while, so
    /// that the game runs with neither a session nor a known clock; then it goes on to the hub.
    void EndTheSessionAsTheClockTicks(int held) {
        const std::int64_t tick = Clock().LastTimestampUpdateTime;
        ASSERT_TRUE(RunWhileStalled(held, 10_s, [&] { return Clock().LastTimestampUpdateTime != tick; }));
        LocalServer.Stall(LoginCheckRoute);
        Stores().Dispatch(LogoutSuccessfulAction{});
        // A frame as long as a busy machine may make it, while the session's screens are still on their way out: the
        // countdowns that they hold come due in it.
        Skip(1_min);
        RunWhileStalled(held + 1, 20_s);
        EXPECT_FALSE(Stores().GetStore<SyncTimeState::Store>().IsReady());
        LocalServer.Heal();
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        Tap("fantasyTeamButton");
        // The hub may greet the player with the offers for him.
        ASSERT_TRUE(RunUntil(
            [&] { return IsOnTop({ScreenNames::FantasyTeamMainScreen, "ShopPurchasePopup"}) && IsReadyForInput(); }));
        if (IsOnTop({"ShopPurchasePopup"}))
            Tap("closeButton");
        WaitForScreen(ScreenNames::FantasyTeamMainScreen);
        // Replies held by the server arrive, and the clock ticks on, with the next session.
        Advance(2_min);
    }
};

/// Nothing that the ended session showed, held or timed reads the server's clock, forgotten with it, and no fatal
/// notice follows, wherever the player was: neither the views told of the clock's last tick nor the countdowns of
/// the screens on their way out.
TEST_F(SessionEndJourney, ASessionThatEndsAnywhereLeavesNothingReadingTheClockItForgot) {
    const auto user = SeedClub(LocalServer);
    // Less than the 200 MC of the Rising Club offer, whose shortage leads to the top-up.
    LocalServer.Edit(
        user.Id, [](Sandbox::Account& account) { account.Edit<Sandbox::Profile>().Record.Currency->Mobilecash = 120; });
    SeedMatches(LocalServer, user, "WWW WWWWWWDLLL WWWWWWWLLL");
    const Place places[] = {
        {"the shop's offers of a time", [&] { OpenShopTab("itemsTabButton", "ShopItemsTabScreen"); }},
        {"an offer's popup over them",
         [&] {
             OpenShopTab("itemsTabButton", "ShopItemsTabScreen");
             Tap(TimedOffer);
             WaitForScreen("ShopPurchasePopup");
         }},
        {"a purchase that the server holds",
         [&] {
             OpenShopTab("itemsTabButton", "ShopItemsTabScreen");
             Tap(TimedOffer);
             WaitForScreen("ShopPurchasePopup");
             // Pressed by hand, since a tap waits for the answer that the stall holds back.
             LocalServer.Stall(BuyRoute, 1);
             const Vector2 confirm = Find("confirmButton").Rect().WorldBounds().Center();
             Window.PressPointer(confirm);
             Step();
             Window.ReleasePointer(confirm);
             ASSERT_TRUE(WaitFor([&] { return !LocalServer.Requests(BuyRoute).empty(); }));
         },
         1},
        {"the top-up that a shortage leads to",
         [&] {
             OpenShopTab("targetedTabButton", "ShopTargetedTabScreen");
             BuyIntoTheTopUp();
         }},
        {"the expiries of the currency bar",
         [&] {
             OpenShopTab("itemsTabButton", "ShopItemsTabScreen");
             Tap("first");
             WaitForText("Expiring gems");
         }},
        {"the market",
         [&] {
             Tap("transferMarketButton");
             WaitForScreen(ScreenNames::TransferMarketScreen);
         }},
        {"the items",
         [&] {
             Tap("itemTab");
             WaitForScreen(ScreenNames::ItemScreen);
         }},
        {"an agent's request and its time left",
         [&] {
             Tap("managementTab");
             Tap("agentButton");
             WaitForScreen("AgentSystemQuestListScreen");
             WaitForText("A striker over 85");
             Tap("AgentQuest: A striker over 85");
             WaitForScreen("AgentSystemQuestInfoScreen");
         }},
        {"the season's last minutes",
         [&] {
             // The dashboard counts the minutes down.
             const DateTime now = LocalServer.Now();
             LocalServer.AdvanceClock(Sandbox::Ladder::Season::At(now).End - 40_min - now);
             Tap("playButton");
             WaitForScreen("ManagerModeOwnerRankingScreen");
         }},
    };
    EnterHub();
    for (const Place& place : places) {
        SCOPED_TRACE(place.Name);
        place.Reach();
        EndTheSessionAsTheClockTicks(place.Held);
    }
}

/// Countdowns of minutes: the season's in its last hour, and the placement's until the plays come back. The session
/// ends two frames before the text is due to change again, and the screen is still on its way out when it is.
TEST_F(SessionEndJourney, ACountdownThatComesDueAsTheSessionEndsLeavesItsTextAsItIs) {
    struct Countdown {
        const char* Name;
        std::function<void()> Reach;
        const char* Text;
    };
    const Countdown countdowns[] = {
        {"the season's",
         [&] {
             SeedMatches(LocalServer, SeedClub(LocalServer), "WWW WWWWWWDLLL");
             const DateTime now = LocalServer.Now();
             LocalServer.AdvanceClock(Sandbox::Ladder::Season::At(now).End - 40_min - now);
             EnterHub();
             Tap("playButton");
             WaitForScreen("ManagerModeOwnerRankingScreen");
         },
         "seasonLeftTime"},
        {"the plays'",
         [&] {
             // Five plays a day, none left, and more at the hour after next.
             const int refillHour = LocalServer.Now().AddHours(2).Hour();
             LocalServer.AddRoutes([=](Sandbox::Routes& routes) {
                 routes.Get("/match/managermode/time/reset", [=](Sandbox::Call& call) {
                     call.Answer({{"play_count", 5}, {"reset_time", std::vector{refillHour}}});
                 });
             });
             LocalServer.Edit(SeedClub(LocalServer, "1002").Id, [](Sandbox::Account& account) {
                 account.Edit<Sandbox::Profile>().Record.Playlimit->Count = 0;
             });
             EnterHub(1002);
             Tap("playButton");
             WaitForScreen("PlacementMatchDashboardScreen");
         },
         "proceedButton"},
    };
    for (const Countdown& countdown : countdowns) {
        SCOPED_TRACE(countdown.Name);
        countdown.Reach();
        const Node countdownNode = Find(countdown.Text);
        const std::string shown = TextOf(countdownNode);
        ASSERT_TRUE(RunUntil([&] { return TextOf(countdownNode) != shown; }, 70_s)) << shown;
        Advance(1_min - FrameLength * 2);
        Stores().Dispatch(LogoutSuccessfulAction{});
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        Quit();
    }
}

/// The orders' refresh asks for the market's queue and then for the orders. The queue's refusal signs the player out;
/// the orders go after that, with no session, and their refusal, the server's as well, signs out neither the sign-in
/// that follows nor the session that it starts.
TEST_F(SessionEndJourney, ARequestSentAfterItsSessionEndedSignsOutNoOther) {
    constexpr auto OrdersRoute = "GET /trade/myorders";
    SignIn();
    const auto asked = LocalServer.Requests(OrdersRoute).size();
    LocalServer.Edit(Stores().GetState<AccountState>().Account->Id, &Sandbox::Account::RevokeTokens);
    Stores().Dispatch(RequestOrdersRefreshAction{});
    WaitForText("You have been signed out");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(OrdersRoute).size() == asked + 1; }));
    Advance(2_s);
    EXPECT_FALSE(ShowsText("You have been signed out"));
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::GameModeSelectionScreen);
    EXPECT_TRUE(Stores().GetState<AccountState>().Account.Get());
    EXPECT_EQ(TakeLogs("HTTP 401"), 1);
}

} // namespace
} // namespace VEXO::Tests
