#include "App/Application.h"
#include "Core/Rest/Decorators.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TutorialPopups.h"
#include "Game/Store/Tutorial/TutorialService.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/Journey.h"
#include "tests/Support/ShortMatches.h"

#include <fmt/format.h>

#include <filesystem>
#include <regex>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;

constexpr TimeSpan RequestTimeOut = 30_s;

/// Thrown by the walk once the request under test has gone: from there the player is on his own.
struct FaultMet {};

/// The path with the ids of the account's own records and cards, which every walk makes anew, as a pattern.
std::string Generalised(const std::string& path) {
    static const std::regex id("/([0-9a-f]{16,}|[0-9]{6,})(?=/|$)");
    return std::regex_replace(path, id, "/{id}");
}

class FirstHourJourney : public Journey {
public:
    struct Leg {
        std::string Name;
        void (FirstHourJourney::*Walk)();
    };
    static const std::vector<Leg>& Legs() {
        static const std::vector<Leg> legs{
            {"SignUp", &FirstHourJourney::SignUp},     {"Match", &FirstHourJourney::PlayAMatch},
            {"Buy", &FirstHourJourney::BuyAPlayer},    {"Items", &FirstHourJourney::ClaimAndOpenAPack},
            {"Sale", &FirstHourJourney::SellACard},    {"Players", &FirstHourJourney::ManageThePlayers},
            {"Shop", &FirstHourJourney::BuyInTheShop},
        };
        return legs;
    }

protected:
    ~FirstHourJourney() override { _application.reset(); }

    /// Signs up and walks the leg, and gives each request that the leg made for the first time, in order: the
    /// sign-up's own, or those of the leg that the sign-up did not make. Pictures of one folder count as one request.
    std::vector<std::string> WalkCleanly(std::size_t leg) {
        SignUp();
        const std::size_t signedUp = LocalServer.Requests().size();
        if (leg != 0)
            (this->*Legs().at(leg).Walk)();
        std::vector<std::string> rows;
        std::set<std::string> seen;
        const auto requests = LocalServer.Requests();
        for (std::size_t index = 0; index < requests.size(); ++index) {
            const std::string route = requests[index].Method + " " + Generalised(requests[index].Path());
            const std::string kind =
                route.find("/cdn/externalAssets/") != std::string::npos ? route.substr(0, route.rfind('/')) : route;
            if (seen.insert(kind).second && (leg == 0) == (index < signedUp))
                rows.push_back(route);
        }
        return rows;
    }

    /// Signs up and walks the leg with the fault armed, up to the request's first going; then the player settles what
    /// came up, tries the back key and a tab, and goes home.
    void WalkInto(std::size_t leg, const std::string& route, bool late) {
        // The held request would hold every frame of the walk; the clock moves past its time-out in the frame that
        // finds it held, and the sandbox answers it two frames later.
        int framesLate = -1;
        const Subscription lateness = FrameLoop::OnPhase(FramePhase::Update, [&] {
            if (!late || framesLate >= 2)
                return;
            if (framesLate >= 0 && ++framesLate == 2)
                LocalServer.Heal();
            else if (framesLate < 0 && IsMet()) {
                Clock().Advance(RequestTimeOut + 1_s);
                framesLate = 0;
            }
        });
        const auto arm = [&] {
            _faulted = route;
            _sentBefore = LocalServer.Requests(route).size();
            if (late)
                LocalServer.Stall(route, 1);
            else
                LocalServer.ResetEverySending(route);
        };
        try {
            if (leg == 0)
                arm();
            SignUp();
            if (leg != 0) {
                arm();
                (this->*Legs().at(leg).Walk)();
            }
        } catch (const FaultMet&) {
        } catch (const std::exception&) {
            if (!IsMet())
                throw;
        }
        // Pictures and reports of the moment are not sent on every walk; a walk without it has nothing to try.
        if (!IsMet())
            return;
        if (late && framesLate < 2) {
            Skip(RequestTimeOut + 1_s);
            LocalServer.Heal();
        }
        try {
            ExpectAWayHome();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    void ExpectAWayHome() {
        // What the server did of a request whose answer was lost is shown once the account's reloads find it, which
        // can be a while after the notice: the player meets it before setting off.
        const auto& reloads = Core::ServiceLocator::Get<Core::Rest::UncertainOutcomeDecorator>();
        (void)RunUntil([&] { return reloads.IsSettled(); }, 60_s);
        if (!Settle())
            return;
        // A match in play keeps the back key for itself, and is waited out.
        for (int wait = 0; wait < 12 && IsInAMatch(); ++wait)
            Advance(5_s);
        if (!Settle())
            return;
        // The match's results are left by their Continue only.
        const std::string before = Screens().GetTopScreenName();
        if (!IsAResult()) {
            PressBack();
            if (!RunUntil([&] { return Screens().GetTopScreenName() != before && IsReadyForInput(); }, 10_s)) {
                ADD_FAILURE() << "the back key leaves " << before << " on top" << OnScreen();
                return;
            }
        }
        // What covers the tabs is closed as a player does.
        for (int back = 0; back < 4 && Settle() && Screens().IsAnyPopupOpened(); ++back)
            PressBack();
        if (!Settle())
            return;
        if (IsShown("mainTab")) {
            const std::string from = Screens().GetTopScreenName();
            Tap(from == ScreenNames::ItemScreen ? "shopTab" : "itemTab");
            if (!RunUntil([&] { return Screens().GetTopScreenName() != from && IsReadyForInput(); }, 10_s)) {
                ADD_FAILURE() << "a tab leaves " << from << " on top" << OnScreen();
                return;
            }
        }
        for (int move = 0; move < 16; ++move) {
            if (!Settle())
                return;
            if (IsHome())
                break;
            Resume();
        }
        EXPECT_TRUE(IsHome()) << "the player is left on " << Screens().GetTopScreenName() << OnScreen();
    }

    /// What a failure leaves on display, to tell it by.
    static std::string OnScreen() { return ": " + TextOf(Node::Canvas()).substr(0, 400); }

    static bool IsAResult() {
        const std::string top = Screens().GetTopScreenName();
        return top == ScreenNames::MatchFactsAndRewardsScreen || top == ScreenNames::OwnerLevelUpScreen;
    }

    static bool IsInAMatch() {
        const std::string top = Screens().GetTopScreenName();
        return top == ScreenNames::RankedManagerHudScreen || top == ScreenNames::MatchLoadingScreen;
    }

    /// Lets what came up come to rest, confirming notices and following guides as a player does; false, with a
    /// failure, where the game takes no input for long.
    bool Settle() {
        for (int round = 0; round < 40; ++round) {
            if (!RunUntil([&] { return IsReadyForInput(); }, 5_s))
                continue;
            // Long enough for a guide to come up over a screen that has just opened.
            Advance(2_s);
            if (!IsReadyForInput())
                continue;
            const std::string top = Screens().GetTopScreenName();
            if (top == GenericInfoPopupConfig::PopupName || top == GenericErrorPopupConfig::PopupName) {
                // The question that the back key raises where the game would close is taken back.
                if (ShowsText("Do you want to close the game?"))
                    TapText("Cancel");
                else
                    Tap("confirmButton");
            } else if (IsShown("gotItButton")) {
                Tap("gotItButton");
            } else if (IsShown("fullScreenButton")) {
                Tap("fullScreenButton");
            } else if (Screens().OpenConfig<TutorialBlackScreenConfig>() && !TutorialService::IsStepOpen()) {
                // A guide's backdrop alone is on its way to the next step, or left behind for good.
            } else {
                return true;
            }
        }
        ADD_FAILURE() << "the game takes no input on " << Screens().GetTopScreenName() << OnScreen();
        return false;
    }

    /// One move of a player on his way home.
    void Resume() {
        const std::string top = Screens().GetTopScreenName();
        if (SimulatedDevice.QuitRequested) {
            // A download that failed is told, and the game ends: the player starts it again.
            SimulatedDevice.QuitRequested = false;
            _application.reset();
            Quit();
            _application.emplace(Config);
        } else if (IsShown("fullScreenButton")) {
            Tap("fullScreenButton");
        } else if (IsInAMatch() || top == "PatchingScreen" || top == ScreenNames::DataPreloadingScreen) {
            Advance(5_s);
        } else if (IsAResult()) {
            Tap("proceedButton");
        } else if (top == ScreenNames::LoginScreenKalvor) {
            Tap("loginButton");
            Advance(1_s);
            if (IsShown("newMemberButton")) {
                // The account that this walk has named, if any; else one of its own.
                const Node account = AccountNamed(Find("members"), OwnerName());
                Tap(account ? account : Find("newMemberButton"));
            }
        } else if (top == ScreenNames::UserAccountNameCreationScreen) {
            InputField(Find("nameInput")).SetText("");
            Type("nameInput", OwnerName());
            Advance(600_ms);
            Tap("createButton");
        } else if (top == ScreenNames::ClubTeamCreationScreen) {
            Tap("createButton");
        } else if (top == ScreenNames::TeamCreationSuccessScreen) {
            Tap("continueButton");
        } else if (top == ScreenNames::GameModeSelectionScreen) {
            Tap("fantasyTeamButton");
        } else if (IsShown("mainTab") && !Screens().IsAnyPopupOpened()) {
            Tap("mainTab");
        } else {
            // What covers the tabs, such as the offers that the hub brings after a first purchase, is closed first.
            PressBack();
        }
        Advance(1_s);
    }

    /// The platform chooser's row of the member whose game account has that owner's name.
    static Node AccountNamed(const Node& list, const std::string& owner) {
        for (const Node& child : list.Children()) {
            if (child.Has("ownerName") && child.Get("ownerName").ToText() == owner)
                return child;
            if (const Node found = AccountNamed(child, owner))
                return found;
        }
        return {};
    }

    bool IsHome() { return Screens().GetTopScreenName() == ScreenNames::FantasyTeamMainScreen && IsReadyForInput(); }

    bool IsMet() const { return !_faulted.empty() && LocalServer.Requests(_faulted).size() > _sentBefore; }

    /// Waits for the screen, passing the guides that come up on the way; stops the walk once the faulted request
    /// has gone.
    void Reach(const std::string& screen, TimeSpan limit = 30_s) {
        const bool reached = RunUntil(
            [&] {
                if (IsMet())
                    return true;
                if (!Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>())
                    return false;
                return Screens().GetTopScreenName() == screen && IsReadyForInput();
            },
            limit);
        Check();
        if (!reached)
            Fail("Waited for " + screen + ", but the top screen is '" + Screens().GetTopScreenName() + "'");
        WaitForScreen(screen);
        Check();
    }
    void Check() const {
        if (IsMet())
            throw FaultMet{};
    }
    void Press(const std::string& path) {
        Check();
        Tap(path);
        Check();
    }
    /// Follows a guide of pictures to its end.
    void PassTheGuide(const std::string& screen) {
        Reach(TutorialImagePopupScreenConfig::PopupName);
        Advance(1_s);
        Press("gotItButton");
        Reach(screen);
    }

    /// A name of its own for each walk's new owner, as names are taken once.
    std::string OwnerName() const {
        std::string name = "Robin ";
        for (int walk = _walks; walk > 0; walk /= 26)
            name += static_cast<char>('A' + walk % 26);
        return name + "hale";
    }

    void SignUp() {
        ++_walks;
        Config->DefaultServer = LocalServer.Url();
        _application.emplace(Config);
        Reach(ScreenNames::LoginScreenKalvor);
        Press("loginButton");
        Press("newMemberButton");
        Reach(ScreenNames::UserAccountNameCreationScreen);
        Type("nameInput", OwnerName());
        Advance(600_ms);
        WaitForText("yours for the taking");
        Press("createButton");
        Reach(ScreenNames::ClubTeamCreationScreen);
        Press("createButton");
        Reach(ScreenNames::TeamCreationSuccessScreen);
        Press("continueButton");
        for (int step = 1; step <= 4; ++step) {
            Find("Tutorial_3_" + std::to_string(step));
            Advance(1_s);
            Press("fullScreenButton");
        }
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    void PlayAMatch() {
        if (!_matches)
            _matches.emplace(LocalServer);
        Press("playButton");
        Reach(ScreenNames::PlacementMatchDashboardScreen);
        Press("proceedButton");
        PassTheGuide(ScreenNames::PreMatchScreen);
        Press("proceedButton");
        Reach(ScreenNames::MatchFactsAndRewardsScreen, 2_min);
        Press("proceedButton");
        Reach(ScreenNames::PlacementMatchDashboardScreen);
        Press("backButton");
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    void BuyAPlayer() {
        Press("transferMarketButton");
        Reach(ScreenNames::TransferMarketScreen);
        Press("popularPlayersTabButton");
        Advance(2_s);
        Press("searchTile");
        Reach("SearchPopularPlayersPopup");
        Press("player1/rowButton");
        Advance(500_ms);
        Press("player1/buyButton");
        PassTheGuide("TransferMarketPopUpBuy");
        Press("buyButton");
        Reach("TransferMarketBuyCompletePopup");
        Press("infoButton");
        Reach(ScreenNames::TransferMarketScreen);
        Press("mainTab");
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    void ClaimAndOpenAPack() {
        Press("itemTab");
        Reach(ScreenNames::ItemScreen);
        Press("inboxPanel/claimAllButton");
        Reach(GenericInfoPopupConfig::PopupName);
        Press("confirmButton");
        WaitForText("You have received everything in your inbox.");
        Press("confirmButton");
        Reach(ScreenNames::ItemScreen);
        Press("inventoryTabButton");
        Advance(1_s);
        Check();
        SelectItem(Sandbox::Items::Codes::SilverPlayerPack);
        Reach(ScreenNames::PlayerPackPreOpenScreen);
        Press("whiteButton");
        Reach(ScreenNames::PlayerPackResultScreen);
        Press("confirmButton");
        Reach(ScreenNames::PlayerPackPreOpenScreen);
        PressBack();
        Reach(ScreenNames::ItemScreen);
        Press("mainTab");
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    void SellACard() {
        OpenASale();
        PassTheGuide("TransferMarketPopUpSale");
        Press("confirmOrderButton");
        Advance(2_s);
        Press("mainTab");
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    /// From home to the sale of the reserve's first card.
    void OpenASale() {
        Press("transferTab");
        Reach(ScreenNames::TransferMarketScreen);
        Press("ownedPlayersTabButton");
        Advance(500_ms);
        Press("ownedPlayersTab/reserveTabButton");
        Advance(500_ms);
        SellTheFirstReserveCard();
    }

    void SellTheFirstReserveCard() {
        Check();
        const auto& rows =
            Find("ownedPlayersTab/reserveTab/scroll").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems();
        if (rows.empty())
            Fail("The reserve lists no card");
        Tap(rows.begin()->second->GetNode());
        Advance(500_ms);
        Press("ownedPlayersTab/reserveTab/sellButton");
    }

    void ManageThePlayers() {
        Press("managementTab");
        Reach(ScreenNames::FantasyManagementScreen);
        Press("playersButton");
        PassTheGuide(ScreenNames::PlayerManagementScreen);
        PressBack();
        Reach(ScreenNames::FantasyManagementScreen);
        Press("mainTab");
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    void BuyInTheShop() {
        Press("shopTab");
        Reach("ShopEvent0TabScreen");
        Press("itemsTabButton");
        Reach("ShopItemsTabScreen");
        Advance(2_s);
        Check();
        TapText("Silver Double");
        Reach("ShopPurchasePopup");
        Press("confirmButton");
        Reach("ShopPurchaseConfirmationPopup");
        Press("mainButton");
        Reach("ShopItemsTabScreen");
        Press("mainTab");
        Reach(ScreenNames::FantasyTeamMainScreen);
    }

    /// Forgets the client's saved state and the sandbox's faults, for the next walk from the splash.
    void StartAfresh() {
        _application.reset();
        Quit();
        _matches.reset();
        LocalServer.Heal();
        _faulted.clear();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            std::filesystem::remove_all(entry.path());
        (void)TakeLogs("");
    }

    std::optional<App::Application> _application;
    /// Kept past a walk that stopped in a match, which the player then waits out.
    std::optional<ShortMatches> _matches;
    std::string _faulted;
    std::size_t _sentBefore = 0;
    int _walks = 0;
};

// The sale guide's end report lost, however, the sale popup that the guide has been shown over still leaves by the back
// key, and the guide is not forced on the player again.
TEST_F(FirstHourJourney, ALostSaleGuideEndReportLeavesTheSalePopupToTheBackKey) {
    const std::string end = "POST /m/playguide/end/6";
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "reset");
        StartAfresh();
        SignUp();
        if (late)
            LocalServer.Stall(end, 1);
        else
            LocalServer.ResetEverySending(end);
        OpenASale();
        Find("gotItButton");
        Advance(1_s);
        Tap("gotItButton");
        if (late) {
            ASSERT_TRUE(WaitFor([&] { return !LocalServer.Requests(end).empty(); }));
            Skip(RequestTimeOut + 1_s);
            LocalServer.Heal();
        }
        ASSERT_TRUE(Settle());
        ASSERT_EQ(Screens().GetTopScreenName(), "TransferMarketPopUpSale");
        PressBack();
        WaitForScreen(ScreenNames::TransferMarketScreen);
        SellTheFirstReserveCard();
        WaitForScreen("TransferMarketPopUpSale");
        EXPECT_FALSE(IsShown("gotItButton"));
        (void)TakeLogs("");
    }
}

// A sale whose connection is reset, after the sale guide's start report was lost the same way, leaves the sale popup
// to the back key.
TEST_F(FirstHourJourney, ALostSaleAfterALostGuideReportLeavesTheSalePopupToTheBackKey) {
    SignUp();
    LocalServer.ResetEverySending("POST /m/playguide/start/6");
    LocalServer.ResetEverySending("POST /trade/sell");
    OpenASale();
    WaitForText("can't reach the server");
    Tap("confirmButton");
    Find("gotItButton");
    Advance(1_s);
    PressBack();
    WaitForScreen("TransferMarketPopUpSale");
    Tap("confirmOrderButton");
    ExpectFindingOutTold("Your listing");
    ConfirmNotCarriedOut();
    // Whether the popup stays for another try or has closed, nothing is left that the back key cannot leave.
    Advance(2_s);
    if (Screens().GetTopScreenName() == "TransferMarketPopUpSale")
        PressBack();
    EXPECT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TransferMarketScreen; }, 5_s))
        << Screens().GetTopScreenName();
    (void)TakeLogs("");
}

/// Rows that still fail for a cause outside the screens and flows under test, left out of the table until it is
/// mended, each with what stays on screen.
struct LeftOut {
    const char* Route;
    bool Late;
    const char* Reason;
};
const std::vector<LeftOut> LeftOutRows;

/// A share of one leg's requests, for a test case of its own that runs beside the others.
struct Share {
    std::size_t Leg;
    int Index;
    int Of;
};

class FirstHourTable : public FirstHourJourney, public testing::WithParamInterface<Share> {};

// Each request that the first hour makes, reset at once with its resend and then answered only after its time-out,
// leaves the player a back key and a tab that lead on, and a way home.
TEST_P(FirstHourTable, EachRequestResetOrLateLeavesTheBackKeyATabAndAWayHome) {
    const auto [leg, index, of] = GetParam();
    const std::vector<std::string> rows = WalkCleanly(leg);
    ASSERT_FALSE(rows.empty());
    for (std::size_t row = index; row < rows.size(); row += of) {
        for (const bool late : {false, true}) {
            if (std::ranges::any_of(LeftOutRows,
                                    [&](const LeftOut& out) { return out.Route == rows[row] && out.Late == late; }))
                continue;
            SCOPED_TRACE(rows[row] + (late ? " late" : " reset"));
            StartAfresh();
            WalkInto(leg, rows[row], late);
            // Whatever failed was logged as it was noticed.
            (void)TakeLogs("");
        }
    }
}

std::vector<Share> Shares() {
    // Shares small enough that each stays well inside a test's time on a busy machine.
    const int shares[] = {8, 12, 3, 3, 3, 1, 2};
    std::vector<Share> all;
    for (std::size_t leg = 0; leg < std::size(shares); ++leg)
        for (int index = 0; index < shares[leg]; ++index)
            all.push_back({leg, index, shares[leg]});
    return all;
}

INSTANTIATE_TEST_SUITE_P(, FirstHourTable, testing::ValuesIn(Shares()), [](const auto& info) {
    return fmt::format("{}{}", FirstHourJourney::Legs().at(info.param.Leg).Name, info.param.Index + 1);
});

} // namespace
} // namespace VEXO::Tests
