#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/InGameClub/InGameClubState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/NewsCenter/NewsCenterState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/RankedFantasyManagerMode/ManagerModeMatchChampionRankingListItem.h"
#include "Sdk/Local/LocalLog.h"
#include "Server/ClubRecords.h"
#include "Server/NewsRecords.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Server::ResourceEnums;

class HubJourney : public Journey {
protected:
    bool IsLit(const std::string& tab) { return Find(tab).Get("selected").ToBool(); }

    void Push(const Sandbox::TestUser& user, ResourceEnums resource, const std::string& json) {
        ASSERT_TRUE(WaitFor([&] { return LocalServer.IsConnected(user.Id); }));
        LocalServer.Push(user.Id, Sandbox::ResourceList().Send(resource, ParseJson<Json>(json)));
    }

    /// A club whose hub bar is at its fullest: a level of two figures, both VIP grades and a balance of four figures.
    Sandbox::TestUser SeedFullBar(std::int64_t memberSerial = 1001) {
        const auto user = SeedClub(LocalServer, std::to_string(memberSerial));
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& record = host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record;
            record.Levelinfo = RefOf(Server::LevelInfo{.Level = 12, .Exp = 678, .Requiredexp = 1000});
            record.Currency->Money = "2002540000";
            record.VipDisplay = true;
            record.Vip["2"] = host.Now().AddDays(30);
            record.MvipDisplay = true;
            record.Mvip["1"] = host.Now().AddDays(30);
        });
        return user;
    }

    void VisitAndReturn(const std::string& button, const std::string& screen) {
        const std::string origin = Screens().GetTopScreenName();
        Tap(button);
        WaitForScreen(screen);
        PressBack();
        WaitForScreen(origin);
    }
};

TEST_F(HubJourney, TheSelectionBuildsTheModeChosenLastOutOfSightAndDropsItForTheOther) {
    SignIn();
    Advance(1_s);
    // Built out of sight: nothing of the main screen has begun, or asked the server for anything.
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::GameModeSelectionScreen);
    EXPECT_TRUE(LocalServer.Requests("GET /events").empty());
    EXPECT_TRUE(LocalServer.Requests("GET /inbox/count").empty());

    // Frames from the choice until the main screen takes taps; its logo leads back to the selection. Building takes
    // a few frames.
    BuildingSteps.reset();
    BuildingSteps.emplace(100);
    const auto framesToOpen = [&](GameMode mode, const std::string& screen) {
        Advance(1_s);
        Stores().Dispatch(ChangeGameModeAction{{.GameMode = mode}});
        int frames = 0;
        for (; Screens().GetTopScreenName() != screen || !IsReadyForInput(); ++frames)
            Step();
        WaitForScreen(screen);
        Tap("logoButton");
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        return frames;
    };
    const int built = framesToOpen(GameMode::FantasyTeam, ScreenNames::FantasyTeamMainScreen);
    const int unbuilt = framesToOpen(GameMode::ClubTeam, ScreenNames::ClubTeamMainScreen);
    EXPECT_LT(built, unbuilt);
    // Now the club was chosen last.
    EXPECT_LT(framesToOpen(GameMode::ClubTeam, ScreenNames::ClubTeamMainScreen), unbuilt);
    EXPECT_GT(framesToOpen(GameMode::FantasyTeam, ScreenNames::FantasyTeamMainScreen), built);
}

TEST_F(HubJourney, AModeTappedAsSoonAsTheSelectionHasComeInOpensAsQuicklyAsOneTappedLater) {
    // Building the bars and the main screen takes about as many frames as the selection's entrance.
    BuildingSteps.reset();
    BuildingSteps.emplace(60);
    SeedClub(LocalServer);
    RememberMember(LocalServer, 1001);
    const auto framesAfterTap = [&](const std::string& button) {
        Tap(button);
        int frames = 0;
        for (; Screens().GetTopScreenName() != ScreenNames::FantasyTeamMainScreen || !IsReadyForInput(); ++frames)
            Step();
        return frames;
    };
    Launch();
    ASSERT_TRUE(RunUntil(
        [&] { return Screens().GetTopScreenName() == ScreenNames::GameModeSelectionScreen && IsReadyForInput(); }));
    // The tap waits only for the button to come to rest. Replies and workers still under way then are let finish with
    // the clock stopped, as on a quiet machine, so that the count is of frames alone.
    ASSERT_TRUE(WaitFor([] { return !Engine::FrameLoop::HasPendingWork(); }));
    const int atOnce = framesAfterTap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Tap("logoButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Advance(2_s);
    // The waits for replies and workers run frames of their own without moving the clock, and those build too, so on
    // a busy machine fewer of them come before the tap: up to three frames were seen. Before the main screen was built
    // during the selection, the tap at once took eleven.
    EXPECT_LE(atOnce, framesAfterTap("fantasyTeamButton") + 4);
}

TEST_F(HubJourney, TheSelectionFollowsThePricesAndLoadsTheClubCrestOnceWhileTheCardsChange) {
    // The club's crest is still on its way while the cards change, as when their week's form comes in. Its route is
    // the crest's own: the web club's logo, of the same size, is on its way for the main screen meanwhile, and either
    // may reach the server first.
    const std::string crest =
        "GET /cdn/externalAssets/common/crests/dark/medium/d" + std::to_string(SeededClub().TeamId) + ".png";
    SeedClub(LocalServer, "1001");
    RememberMember(LocalServer, 1001);
    LocalServer.Stall(crest, 1);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests(crest).empty(); }));
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [&] {
        return Screens().GetTopScreenName() == ScreenNames::GameModeSelectionScreen && IsReadyForInput();
    }));
    Stores().Dispatch(PlayerUnlockNotificationTimerExpiredAction{});
    RunWhileStalled(1, 1_s);
    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Image(Find("clubTeamLogo")).GetSprite()); }));
    EXPECT_EQ(LocalServer.Requests(crest).size(), 1u) << "the load was not begun again";

    const std::string value = TextOf("teamValue");
    const std::string salary = TextOf("fantasyTeamSalary");
    const auto& card = Stores().GetState<PlayersState>().ServerPlayers.front();
    Stores().Dispatch(UpdatedPlayerBasePriceAction{{MakeRef<Server::BasePriceSummary>(
        Server::BasePriceSummary{.Spid = card->Spid, .Grade = card->Grade, .Price = "900000000000000"})}});
    Step();
    EXPECT_NE(TextOf("teamValue"), value);
    EXPECT_EQ(TextOf("fantasyTeamSalary"), salary);
}

TEST_F(HubJourney, TheClubButtonFetchesItsLogoOnceThoughTheClubComesAgain) {
    EnterHub();
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Image(Find("webClubLogo")).GetSprite()); }));
    const auto club = Stores().GetState<InGameClubState>().ClubDashboardInfo;
    ASSERT_TRUE(club);
    const std::string logo = "GET /cdn/externalAssets/common/crests/dark/medium/d" + club->Logo + ".png";
    EXPECT_EQ(LocalServer.Requests(logo).size(), 1u);
    EXPECT_EQ(TextOf("webClubName"), club->Name);
    EXPECT_EQ(TextOf("memberCount"), std::to_string(club->MemberCnt));
    ScrollIntoView(Find("webClubButton"));
    Advance(300_ms);
    Screenshot("FantasyTeamMainScreen-webClub");
    // Every main screen that opens asks for the club again.
    VisitAndReturn("managementTab", ScreenNames::FantasyManagementScreen);
    EXPECT_GE(LocalServer.Requests("GET /clubsystem/{id}/info").size(), 2u);
    EXPECT_EQ(LocalServer.Requests(logo).size(), 1u);
    EXPECT_TRUE(Image(Find("webClubLogo")).GetSprite());
}

TEST_F(HubJourney, TheMainScreensCrestsAreFetchedWhileTheSelectionWaitsAndOnlyOnce) {
    const std::string crests = "GET /cdn/externalAssets/common/crests/{brightness}/{size}/{crest}";
    const auto fetched = [&](const std::string& size) {
        std::vector<std::string> paths;
        for (const auto& request : LocalServer.Requests(crests)) {
            if (request.Path().find("/" + size + "/") != std::string::npos)
                paths.push_back(request.Path());
        }
        return paths;
    };
    const auto shows = [&](const std::string& picture) {
        return RunUntil([&] { return static_cast<bool>(Image(Find(picture)).GetSprite()); });
    };
    SignIn();
    // The team's crest, large on its card and small on the top bar, and the web club's logo, the selection's own
    // club crest beside it.
    ASSERT_TRUE(RunUntil([&] { return fetched("large").size() == 1 && fetched("small").size() == 1; }));
    ASSERT_TRUE(RunUntil([&] { return fetched("medium").size() == 2; }));
    EXPECT_TRUE(LocalServer.Requests("GET /events").empty()) << "the main screen has not begun";
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    for (const char* picture : {"teamInfoBar/logo", "teamLogo", "webClubLogo"})
        EXPECT_TRUE(shows(picture)) << picture;
    EXPECT_EQ(fetched("large").size(), 1u);
    EXPECT_EQ(fetched("small").size(), 1u);
    EXPECT_EQ(fetched("medium").size(), 2u);

    // Back at the selection, what the memory holds decoded is not fetched again.
    Tap("logoButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_EQ(fetched("large").size(), 1u);
    EXPECT_EQ(fetched("small").size(), 1u);
}

/// The selection warns of a fantasy salary over the cap, and not of one that meets it.
TEST_F(HubJourney, TheSelectionShowsASalaryOverTheCapInTheWarningColour) {
    SignIn();
    const std::string salary = TextOf("fantasyTeamSalary");
    std::int64_t& cap = Stores().GetState<StaticDataState>().TeamManagement->at("salary_cap")->Value;
    const std::string warning = Core::ServiceLocator::Get<ColorTheme>().SalaryOverFontColor().ToHex();
    for (const auto& [newCap, isOver] :
         {std::pair{std::stoll(salary) - 1, true}, std::pair{std::stoll(salary), false}}) {
        cap = newCap;
        Tap("fantasyTeamButton");
        WaitForScreen(ScreenNames::FantasyTeamMainScreen);
        Tap("logoButton");
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        EXPECT_EQ(TextOf("fantasyTeamSalary"), salary);
        const std::string markup = Find("fantasyTeamSalary").Get("markup").ToText();
        EXPECT_EQ(Strings::Contains(markup, warning), isOver) << markup << " / " << warning;
        if (isOver)
            Screenshot("GameModeSelectionScreen-overCap");
    }
}

/// A manager placed in a division sees it on the selection, named and with its own emblem, which breathes; one who has
/// not played, or is still in his placement, sees the emblem of no rank.
TEST_F(HubJourney, TheSelectionShowsTheDivisionOfAPlacedManager) {
    const std::tuple<std::int64_t, const char*, const char*, const char*, const char*> ladders[] = {
        {1001, "", "Unranked", "NORANK", "unranked"},
        {1002, "W", "In placement", "NORANK", "placement"},
        {1003, "WWW WWWWWWDLLL WWWWWWWLLL WWWWWWWDDL WDLLLLLWLL WWDLWW", "Pro 3", "PRO3", "division"},
    };
    for (const auto& [member, results, title, emblem, name] : ladders) {
        SCOPED_TRACE(name);
        SeedMatches(LocalServer, SeedClub(LocalServer, std::to_string(member)), results);
        SignIn(member);
        Advance(1_s);
        EXPECT_EQ(TextOf("divisionTitle"), title);
        const auto icons = Find("divisionIconContainer").Children();
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_TRUE(icons.front().Get("looping").ToBool());
        EXPECT_EQ(Image(Find("divisionIconContainer/emblem")).GetSprite().Name(),
                  std::string("keyed/Manager_Division_Icon_") + emblem);
        Screenshot(std::string("GameModeSelectionScreen-") + name);
        Quit();
    }
}

TEST_F(HubJourney, TheOtherModesTapDropsTheCrestsFetchedForTheModeChosenLast) {
    const std::string large = "GET /cdn/externalAssets/common/crests/dark/large/{crest}";
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(large).size() == 1; }));
    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Image(Find("teamInfoBar/logo")).GetSprite()); }));
    EXPECT_EQ(LocalServer.Requests(large).size(), 2u);
    // The fantasy team's crest, never shown, is asked for anew rather than taken from what was fetched before.
    Tap("teamInfoBar/switchButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Image(Find("teamInfoBar/logo")).GetSprite()); }));
    EXPECT_EQ(LocalServer.Requests(large).size(), 3u);
}

TEST_F(HubJourney, BothModesShareTheTabsAndBackLeadsHome) {
    SignIn();
    const std::string club = TextOf("clubTeamName");
    EXPECT_NE(club, "");
    EXPECT_NE(TextOf("teamValue"), "0");
    EXPECT_GT(std::stoi(TextOf("fantasyTeamSalary")), 0);
    EXPECT_EQ(TextOf("divisionTitle"), "Unranked");
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Image(Find("clubTeamLogo")).GetSprite()); }));

    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    EXPECT_EQ(TextOf("teamInfoBar/title"), club);
    Tap("managementTab");
    WaitForScreen(ScreenNames::ClubManagementScreen);
    EXPECT_EQ(TextOf("teamName"), club);
    EXPECT_FALSE(Find("divisionName").Get("truncated").ToBool()) << "the league is named whole";

    Tap("switchButton");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_TRUE(IsLit("managementTab"));
    // Only the chosen tab names itself.
    EXPECT_TRUE(IsShown("managementTab/label"));
    EXPECT_FALSE(IsShown("mainTab/label") || IsShown("shopTab/label"));
    const std::string inUnits = TextOf("clubValue");
    Tap("clubValueButton");
    EXPECT_NE(TextOf("clubValue"), inUnits);
    // The fans' face carries their mood; the button's label is as plain as its neighbours'.
    EXPECT_EQ(Find("fansButton").Get("textColor").ToColor().ToHex(),
              Find("uniformButton").Get("textColor").ToColor().ToHex());
    EXPECT_EQ(Find("fansButton").Get("iconItem")["color"].ToColor().ToHex(), ThemeColor("accent").ToHex());
    Tap("fansButton");
    WaitForScreen("FantasyTeamFansPopup");
    EXPECT_EQ(TextOf("fanCount"), "1,000 of 100,000 fans");
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);

    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_TRUE(IsLit("mainTab"));
    // The home says which team plays the ranked matches, and where the club is.
    EXPECT_EQ(TextOf("teamInfoBar/mode"), "Fantasy team · plays ranked");
    EXPECT_EQ(TextOf("switchButton"), "Your club");
    Tap("shopTab");
    // The shop opens on its unvisited event tab, and going back leaves it whole.
    WaitForScreen("ShopEvent0TabScreen");
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Tap("logoButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    // Reached from a mode, the choice goes back to it rather than asking to sign out.
    EXPECT_TRUE(IsShown("backButton"));
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_FALSE(ShowsText("Do you want to sign out?"));
}

/// The fans' face turns from red through orange and green to blue as their satisfaction climbs two levels at a time,
/// at once when the account says so, and their popup puts the gauge's marker where that satisfaction lies.
TEST_F(HubJourney, TheFansFaceTakesTheColourOfTheirMood) {
    const auto user = EnterHub();
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    ASSERT_TRUE(WaitFor([&] { return LocalServer.IsConnected(user.Id); }));
    // The sandbox's levels are 125 wide: 240 is level 1, 260 level 2, 749 level 5, 751 level 6, 1000 the top.
    const std::tuple<std::int64_t, const char*, const char*, const char*> moods[] = {
        {0, "danger", "sentiment_very_dissatisfied", "angry"},
        {240, "danger", "sentiment_very_dissatisfied", "restless"},
        {260, "gold", "sentiment_neutral", "doubtful"},
        {749, "accent", "sentiment_satisfied", "keen"},
        {751, "blue", "sentiment_very_satisfied", "proud"},
        {1000, "blue", "sentiment_very_satisfied", "devoted"},
    };
    for (const auto& [satisfaction, colour, face, name] : moods) {
        SCOPED_TRACE(name);
        LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
            account.Edit<Sandbox::Profile>().Record.Fan->Satisfaction = satisfaction;
        });
        LocalServer.Push(user.Id,
                         Sandbox::ResourceList().SendAt(ResourceEnums::Account, "fan.satisfaction", satisfaction));
        ASSERT_TRUE(
            WaitFor([&] { return Stores().GetState<AccountState>().Account->Fan->Satisfaction == satisfaction; }));
        Advance(100_ms);
        EXPECT_EQ(Find("fansButton").Get("iconItem")["color"].ToColor().ToHex(), ThemeColor(colour).ToHex());
        EXPECT_EQ(Find("fansButton").Get("icon").ToText(), face);
        Screenshot(std::string("FantasyManagementScreen-fans-") + name);
    }

    // The popup counts the fans against the limit, and says so once they are past it; the top of the scale fills the
    // gauge, and none leaves it empty.
    const std::tuple<std::int64_t, std::int64_t, const char*, double, const char*> popups[] = {
        {100'000, 1000, "100,000 of 100,000 fans", 1, "full"},
        {100'001, 0, "100,001 fans, over the limit of 100,000", 0, "over"},
    };
    for (const auto& [number, satisfaction, count, gauge, name] : popups) {
        SCOPED_TRACE(name);
        LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
            auto& fan = *account.Edit<Sandbox::Profile>().Record.Fan;
            fan.Number = number;
            fan.Satisfaction = satisfaction;
        });
        LocalServer.Push(user.Id, Sandbox::ResourceList()
                                      .SendAt(ResourceEnums::Account, "fan.number", number)
                                      .SendAt(ResourceEnums::Account, "fan.satisfaction", satisfaction));
        ASSERT_TRUE(WaitFor([&] { return Stores().GetState<AccountState>().Account->Fan->Number == number; }));
        Tap("fansButton");
        WaitForScreen("FantasyTeamFansPopup");
        EXPECT_EQ(TextOf("fanCount"), count);
        EXPECT_DOUBLE_EQ(Find("gauge").Get("satisfaction").ToNumber(), gauge);
        Screenshot(std::string("FantasyTeamFansPopup-") + name);
        PressBack();
        WaitForScreen(ScreenNames::FantasyManagementScreen);
    }

    // An account without a fan record has none, and the angry face.
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) { account.Edit<Sandbox::Profile>().Record.Fan = nullptr; });
    LocalServer.Push(user.Id, Sandbox::ResourceList().SendAt(ResourceEnums::Account, "fan", nullptr));
    ASSERT_TRUE(WaitFor([] { return !Stores().GetState<AccountState>().Account->Fan; }));
    Advance(100_ms);
    EXPECT_EQ(Find("fansButton").Get("iconItem")["color"].ToColor().ToHex(), ThemeColor("danger").ToHex());
    Tap("fansButton");
    WaitForScreen("FantasyTeamFansPopup");
    EXPECT_EQ(TextOf("fanCount"), "0 of 100,000 fans");
    EXPECT_DOUBLE_EQ(Find("gauge").Get("satisfaction").ToNumber(), 0);
}

/// Every way on from the home, its bars and the manage tab leads to a screen or popup at rest with nothing dead on it,
/// and the back key brings the user back to where he tapped, with nothing left open. The top-up, which by its rules
/// takes no back key, is left by its close button (ShopJourney).
TEST_F(HubJourney, EveryWayOnFromTheHubLeadsSomewhereAndBackReturns) {
    EnterHub();
    // The home is where the hub opens.
    const std::pair<const char*, std::vector<std::string>> ways[] = {
        {nullptr,
         {"squadButton", "tacticsButton", "challengeButton", "rankingButton", "transferMarketButton", "inboxButton",
          "logoButton", "vipBoostPageButton", "shopTab", "transferTab", "itemTab"}},
        {"managementTab",
         {"squadButton", "tacticsButton", "playersButton", "rolesButton", "coachButton", "craftButton", "agentButton",
          "tradeButton", "uniformButton", "fansButton"}},
    };
    for (const auto& [tab, buttons] : ways) {
        if (tab)
            Tap(tab);
        ASSERT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
        Advance(1_s);
        const std::string origin = Screens().GetTopScreenName();
        for (const std::string& button : buttons) {
            ASSERT_TRUE(IsShown(button)) << button << " is not on " << origin;
            Tap(button);
            ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != origin && IsReadyForInput(); }))
                << button << " leads nowhere from " << origin;
            const std::string reached = Screens().GetTopScreenName();
            WaitForScreen(reached);
            PressBack();
            WaitForScreen(origin);
            EXPECT_FALSE(Screens().IsAnyPopupOpened()) << button << " left " << reached << " open";
        }
    }
}

TEST_F(HubJourney, TheManageTabOpensWhereItWasLeft) {
    EnterHub();
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    const auto offset = [&] { return ScrollRect(Find("scroll")).Offset(); };
    const ScrollRect scroll(Find("scroll"));
    const float scrolled = scroll.ContentSize().Y - scroll.Rect().Height();
    ASSERT_GT(scrolled, 100);
    scroll.SetOffset(scrolled);

    // Through one of its screens and back, and through another tab and back.
    Tap("playersButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_FLOAT_EQ(offset(), scrolled);
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Tap("managementTab");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_FLOAT_EQ(offset(), scrolled);

    // The club's management screen has a place of its own.
    Tap("switchButton");
    WaitForScreen(ScreenNames::ClubManagementScreen);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(HubJourney, WhereTheBootEndsGoingBackOffersToSignOut) {
    SignIn();
    EXPECT_FALSE(IsShown("backButton"));
    PressBack();
    WaitForText("Do you want to sign out?");
}

TEST_F(HubJourney, TheHomeComesToRest) {
    EnterHub();
    Advance(20_s);
    EXPECT_FALSE(Window.IsAnimating());
}

TEST_F(HubJourney, TheLongestNameShowsWholeBesideBothVipEmblems) {
    // The owner's name has sixteen characters, as many as the sign-up takes.
    constexpr std::int64_t serial = 12345678901;
    SeedFullBar(serial);
    EnterHub(serial);
    EXPECT_EQ(TextOf("userName"), "Owner12345678901");
    EXPECT_FALSE(Find("userName").Get("truncated").ToBool());
    EXPECT_FALSE(Find("levelText").Get("truncated").ToBool());
    ASSERT_TRUE(IsShown("vipEmblem") && IsShown("mobileVipEmblem"));
    const Bounds bar = Find("vipBoostPageButton").Rect().WorldBounds();
    for (const char* emblem : {"vipEmblem", "mobileVipEmblem"})
        EXPECT_FALSE(Find(emblem).Rect().WorldBounds().Overlaps(bar)) << emblem;
    Screenshot("FantasyTeamMainScreenLongName");
}

TEST_F(HubJourney, TheShortenedBpBalanceTellsItselfInFullWhenTapped) {
    SeedFullBar();
    EnterHub();
    EXPECT_EQ(TextOf("bpBalance"), "2.002B");
    Tap("bpBalanceButton");
    WaitForText("You hold 2,002,540,000 BP.");
    Advance(500_ms);
    Screenshot("FantasyTeamMainScreenBpHint");
}

// A count lost on its way does not leave the tile saying that the inbox is empty for as long as the home is open.
TEST_F(HubJourney, TheInboxTileAsksAgainForACountThatWasLost) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Items::SendToInbox(host, host.Accounts().At(user.Id), 1, 500, {}); });
    LocalServer.Drop("GET /inbox/count", 1);
    EnterHub();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("GET /inbox/count").size() == 1; }));
    Advance(1_s);
    EXPECT_EQ(TextOf("inboxButton/detail"), "-");
    EXPECT_GE(TakeLogs("Connection closed"), 1);
    Advance(10_s);
    EXPECT_EQ(LocalServer.Requests("GET /inbox/count").size(), 2u);
    EXPECT_TRUE(Find("inboxButton").Get("hasItems").ToBool());
    EXPECT_NE(TextOf("inboxButton/detail"), "-");
    Advance(30_s);
    EXPECT_EQ(LocalServer.Requests("GET /inbox/count").size(), 2u) << "a known count is not asked for again";
}

TEST_F(HubJourney, TheHomeShowsWhatWaitsAndLeadsToIt) {
    const auto user = SeedFullBar();
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Items::SendToInbox(host, host.Accounts().At(user.Id), 1, 500, {}); });
    EnterHub();
    EXPECT_EQ(TextOf("levelPercentage"), "67%");
    // The level's progress reads clearly over the page below the bar.
    EXPECT_GE(ContrastOn(Find("levelPercentage"), Find("backdrop").GetColor()), 4.5);
    // Beside the VIP grades and a balance of four figures, the level still shows whole.
    EXPECT_EQ(TextOf("bpBalance"), "2.002B");
    EXPECT_FALSE(Find("levelText").Get("truncated").ToBool());
    EXPECT_FALSE(Find("userName").Get("truncated").ToBool());
    EXPECT_TRUE(Find("vipEmblem").Get("held").ToBool());
    EXPECT_TRUE(Find("inboxButton").Get("hasItems").ToBool());
    EXPECT_EQ(TextOf("webClubName"), "Touchline Society");
    // The banner counts the orders that have their card: one of a player that the game does not know is left out.
    const std::string card = R"(,"grade":1,"spid":)" + std::to_string(Sandbox::World::Cards().at(5).Spid);
    const std::string oneOfThree = R"([{"_id":"a","state":1)" + card + R"(},{"_id":"b","state":0)" + card +
                                   R"(},{"_id":"c","state":0)" + card + R"(},{"_id":"d","state":1,"grade":1}])";
    Push(user, ResourceEnums::TradeBuyOrders, oneOfThree);
    // Each count holds together, so that a tile too narrow for both breaks between them.
    WaitForText("Buy\u00a01/3");
    std::string orders = "[";
    for (int i = 0; i < 30; ++i)
        orders += (i ? "," : "") + std::string(R"({"_id":"o)") + std::to_string(i) + R"(","state":1)" + card + "}";
    Push(user, ResourceEnums::TradeBuyOrders, orders + "]");
    Push(user, ResourceEnums::TradeSellOrders, orders + "]");
    WaitForText("Buy\u00a030/30");
    WaitForText("Sell\u00a030/30");
    EXPECT_FALSE(Find("transferMarketButton/detail").Get("truncated").ToBool());
    Push(user, ResourceEnums::TradeBuyOrders, oneOfThree);
    WaitForText("Buy\u00a01/3");
    Screenshot("FantasyTeamMainScreenWithMail");
    // The shop's two counts stand a gap beside its icon, clear of its name, of the market's tab and of each other, at a
    // badge's own size and with their text whole, with a count of two figures too.
    const auto countsStayClear = [&] {
        ASSERT_TRUE(RunUntil([&] { return IsShown("targetedShopBadge") && IsShown("webMallEventsBadge"); }));
        for (const char* badge : {"targetedShopBadge", "webMallEventsBadge"}) {
            const Bounds bounds = Find(badge).Rect().WorldBounds();
            EXPECT_GT(bounds.Min.X - Find("shopTab/glyph").Rect().WorldBounds().Max.X, 10) << badge;
            for (const char* neighbour : {"shopTab/glyph", "shopTab/label", "transferTab/glyph", "transferTab/label"})
                if (IsShown(neighbour))
                    EXPECT_FALSE(bounds.Overlaps(Find(neighbour).Rect().WorldBounds())) << badge << " on " << neighbour;
            const Node label = Find(std::string(badge) + "/label");
            EXPECT_GE(bounds.Max.X - bounds.Min.X, label.Get("implicitWidth").ToNumber() + 32) << badge;
            EXPECT_FALSE(label.Get("truncated").ToBool()) << badge;
        }
        EXPECT_FALSE(
            Find("targetedShopBadge").Rect().WorldBounds().Overlaps(Find("webMallEventsBadge").Rect().WorldBounds()));
    };
    countsStayClear();
    Push(user, ResourceEnums::ShopTargetedInfo, R"({"purchasable_count":12})");
    WaitForText("Offers: 12");
    countsStayClear();
    EXPECT_FALSE(Find("targetedShopBadge/label").Get("truncated").ToBool());
    // The market's icon, raised while its tab is chosen, stays clear of the long count too.
    Tap("transferTab");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Advance(1_s);
    countsStayClear();
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    // No offer left takes the count away rather than show a nought.
    Push(user, ResourceEnums::ShopTargetedInfo, R"({"purchasable_count":0})");
    EXPECT_TRUE(RunUntil([&] { return !IsShown("targetedShopBadge"); }));

    VisitAndReturn("inboxButton", ScreenNames::ItemScreen);
    // The gems' "+" leads to their top-up: the platform store's packs.
    Tap("addCurrencyButton");
    WaitForScreen(ScreenNames::CurrencyChargePopup);
    ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product9005"); }));
    Step(12);
    EXPECT_EQ(TextOf("grid/product9001/productName"), "100 Gems");
    EXPECT_EQ(TextOf("grid/product9005/productName"), "6,500 Gems");
    // The world's y grows upwards: the last pack's foot is above the grid's.
    EXPECT_GE(Find("grid/product9005").Rect().WorldBounds().Min.Y, Find("grid").Rect().WorldBounds().Min.Y)
        << "the last pack is cut off";
    Tap("closeButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    // The profile is the user's own, and leaving it forgets it.
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    EXPECT_TRUE(RunUntil([] {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->AccountSummary->Name == "Owner1001";
    }));
    Tap("backButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_FALSE(Stores().GetState<UserInfoState>().UserProfile);

    Tap("surveyButton");
    WaitForScreen("SurveyPopup");
    Tap("openButton");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, LocalServer.Url() + "/survey/page");
    EXPECT_TRUE(RunUntil([&] { return !IsShown("surveyButton"); }));

    Tap("transferMarketButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    EXPECT_EQ(Stores().GetState<TransferMarketState>().TransferMarketActiveTabIndex, 3);
    Stores().Dispatch(TransferMarketSearchScreenOpenedAction{});
    Step(2);
    EXPECT_FALSE(IsShown("mainTab") || IsShown("logoButton"));
    Stores().Dispatch(TransferMarketSearchScreenClosedAction{});
    Step(2);
    EXPECT_TRUE(IsShown("mainTab") && IsShown("logoButton"));
}

TEST_F(HubJourney, BlockedFeaturesLoseTheirButtonsAndARefusedTabFallsBack) {
    SignIn();
    Core::ServiceLocator::Get<FeatureSetHandler>().Initialize(
        ParseJson<Json>(R"({"mobile":{"block":{"item":false,"agent":null}}})"));
    Screens().AppendBlockedScreens({ScreenNames::ShopScreen});
    const auto clubRequests = [&] { return LocalServer.Requests("GET /clubsystem/{id}/info").size(); };
    const auto before = clubRequests();

    Tap("fantasyTeamButton");
    WaitForText("Play a match");
    EXPECT_FALSE(IsShown("itemTab") || IsShown("inboxButton") || IsShown("surveyButton"));
    EXPECT_FALSE(Button(Find("playButton")).IsInteractable());
    Advance(500_ms);
    // The market's tile, left alone in its row by the inbox's going, takes the whole of it.
    EXPECT_NEAR(Find("transferMarketButton").Rect().WorldBounds().Size().X,
                Find("managerModeCard").Rect().WorldBounds().Size().X, 1);
    Screenshot("FantasyTeamMainScreen-blocked");
    Tap("shopTab");
    Step(3);
    EXPECT_TRUE(IsLit("mainTab"));
    EXPECT_TRUE(Button(Find("shopTab")).IsInteractable());
    Tap("managementTab");
    Find("craftButton");
    Step(3);
    EXPECT_FALSE(IsShown("agentButton"));
    Screenshot("FantasyManagementScreen-blocked");
    EXPECT_EQ(clubRequests(), before);
}

/// While the trade is closed its tile goes, and the agents' tile, left alone in its row, takes the whole of it.
TEST_F(HubJourney, TheTradeIsOfferedOnlyWhileTheServerKeepsItOpen) {
    const auto width = [this](const std::string& path) { return Find(path).Rect().WorldBounds().Size().X; };
    EnterHub();
    Tap("managementTab");
    EXPECT_NEAR(width("agentButton"), width("tradeButton"), 1);
    Tap("tradeButton");
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TradeScoutScreen; }));
    PressBack();
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);

    Stores().Dispatch(TradeStatusUpdatedAction{RefOf(Server::RecycleStatus{.Enable = false})});
    Tap("managementTab");
    Find("craftButton");
    Step(3);
    EXPECT_FALSE(IsShown("tradeButton"));
    EXPECT_NEAR(width("agentButton"), width("tacticsButton"), 1);
    Drag("scroll", {0, 1200});
    Advance(1_s);
    Screenshot("FantasyManagementScreen-tradeClosed");
}

TEST_F(HubJourney, RankedPlayIsClosedInABlockedHourAndOpensOnATapOtherwise) {
    LocalServer.Answer("GET /match/managermode/time/limit",
                       {.Body = R"({"result":true,"data":[{"start":15,"end":15}]})"}, 1);
    SignIn();
    Tap("fantasyTeamButton");
    WaitForText("Opens at 3 p.m.");
    EXPECT_FALSE(Button(Find("playButton")).IsInteractable());

    Stores().Dispatch(ManagerRankUpdatedAction{Stores().GetState<RankState>().RankManagerInformation});
    Advance(400_ms);
    EXPECT_EQ(Find("managerModeCard/divisionIconContainer").Children().size(), 1u);
    Screenshot("FantasyTeamMainScreenClosed");
    // The notice of the closed hour takes no room from the rest, and the last row stays clear of the bottom menu.
    EXPECT_GE(Find("quickButtons").Rect().WorldBounds().Min.Y, Find("mainTab").Rect().WorldBounds().Max.Y);

    VisitAndReturn("managementTab", ScreenNames::FantasyManagementScreen);
    Tap("playButton");
    EXPECT_TRUE(RunUntil([] { return Screens().GetTopScreenName() != ScreenNames::FantasyTeamMainScreen; }));
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
}

TEST_F(HubJourney, RankingsListBothModesUnlessTheyAreRestricted) {
    const auto user = SignIn();
    Tap("clubTeamButton");
    Tap("rankingButton");
    // Both lists head their columns as the manager mode's rankings do, above the first row.
    const auto expectHeadings = [&](const std::string& screen) {
        for (const auto& [heading, key] : {std::pair{"rankingsTitle", "$M_MANAGER_RANKINGS_TOP"},
                                           std::pair{"ratingTitle", "$M_MANAGER_RANKINGS_RATING"}}) {
            EXPECT_TRUE(IsShown(heading)) << screen << ": " << heading;
            EXPECT_EQ(Text(Find(heading)).Key(), key) << screen;
            EXPECT_GE(Find(heading).Rect().WorldBounds().Min.Y, Find("ownerName").Rect().WorldBounds().Max.Y)
                << screen << ": " << heading << " is not above the rows";
        }
    };
    Find("ownerName");
    WaitForScreen(ScreenNames::OfficialMatchRankingOneVsOneScreen);
    expectHeadings("1 vs 1");
    Tap("twoVsTwoTab");
    WaitForScreen(ScreenNames::OfficialMatchRankingTwoVsTwoScreen);
    EXPECT_TRUE(IsLit("twoVsTwoTab") && !IsLit("oneVsOneTab"));
    Find("ownerName");
    expectHeadings("2 vs 2");

    // A row opens that owner's profile, which leads back to the home tab.
    Tap("ownerName");
    WaitForScreen(ScreenNames::UserInfoScreen);
    EXPECT_TRUE(RunUntil([&] {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->Aid != user.Id;
    }));
    PressBack();
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    Tap("rankingButton");
    WaitForScreen(ScreenNames::OfficialMatchRankingOneVsOneScreen);
    Tap("twoVsTwoTab");
    WaitForScreen(ScreenNames::OfficialMatchRankingTwoVsTwoScreen);

    const auto crest = std::to_string(SeededClub().TeamId);
    Push(user, ResourceEnums::GroupRanked2vs2ChampionsTop100,
         R"({"top100":[{"rank":5,"originalrank":8,"elo":1850.7,"details":{"name":"Climber","wons":3,"crestid":)" +
             crest + R"(}},{"rank":6,"originalrank":2,"elo":1849,"details":{"name":"Faller","losts":2,"crestid":)" +
             crest + "}}]}");
    WaitForText("Faller");
    Advance(500_ms);
    for (const auto& [name, change] : {std::pair{"Climber", 3}, std::pair{"Faller", -4}}) {
        const auto names = Node::Canvas().FindAll("ownerName");
        const auto owner = std::ranges::find(names, name, [](const Node& node) { return Text(node).GetText(); });
        ASSERT_NE(owner, names.end()) << name;
        const auto row = owner->GetComponentInParent<UI::ManagerModeMatchChampionRankingListItem>();
        EXPECT_EQ(row->GetNode().Get("change").ToNumber(), change) << name;
        EXPECT_EQ(Text(row->GetNode().Find("rankChange")).GetText(), std::to_string(std::abs(change))) << name;
    }
    Screenshot("OfficialMatchRankingTwoVsTwoScreen-moves");

    Push(user, ResourceEnums::UgcSynced, R"({"leaderboard":true})");
    WaitForText("Leaderboards are switched off.");
    EXPECT_FALSE(IsShown("ownerName"));
    Screenshot("OfficialMatchRankingTwoVsTwoScreen-off");
    PressBack();
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
}

TEST_F(HubJourney, ToastsReplaceEachOtherAndAnnouncementsTakeTurnsInTheHub) {
    const auto user = EnterHub();
    auto& notifications = Core::ServiceLocator::Get<INotificationManager>();
    notifications.ShowNotification("Squad saved", true);
    Advance(600_ms);
    notifications.ShowNotification("The tactic could not be saved", false);
    Advance(600_ms);
    EXPECT_TRUE(ShowsText("could not be saved") && !ShowsText("Squad saved"));
    Screenshot("Notifications-failure");
    Advance(500_ms);
    EXPECT_FALSE(ShowsText("could not be saved"));

    Push(user, ResourceEnums::SystemNotifications,
         R"([{"_id":"a","message":"The servers close at midnight for an hour of maintenance."},
        {"_id":"b","message":"Second notice"}, {"_id":"c","message":"Third notice"}])");
    WaitForText("maintenance");
    notifications.ShowNotification("Squad saved", true);
    Advance(300_ms);
    Screenshot("Notifications");
    // The announcement and the toast lie apart, each over the hub.
    std::vector<Bounds> pills;
    for (const Node& pill : Node::Canvas().FindAll("pill"))
        if (pill.IsActive())
            pills.push_back(pill.Rect().WorldBounds());
    ASSERT_EQ(pills.size(), 2u);
    EXPECT_FALSE(pills[0].Overlaps(pills[1]));
    EXPECT_FALSE(ShowsText("Second notice"));
    WaitForText("Second notice");

    Tap("logoButton");
    Advance(500_ms);
    EXPECT_TRUE(ShowsText("Second notice"));
    Advance(5_s);
    EXPECT_FALSE(ShowsText("Second notice") || ShowsText("Third notice"));
}

TEST_F(HubJourney, NewsBannersTakeRoomOnlyWhenThereAreSome) {
    EnterHub();
    EXPECT_FALSE(IsShown("carousel"));
    Stores().Dispatch(NewsCenterInfoRequestedAction{});
    Stores().Dispatch(NewsDataUpdatedAction{
        {{.BannerTitle = "A new season", .BannerSubtitle = "Placement is open", .BannerUrl = "https://example.org/a"},
         {.BannerTitle = "Team of the week", .BannerUrl = "https://example.org/b"}}});
    WaitForText("A new season");
    Advance(300_ms);
    Screenshot("NewsCenterBanner");
    Drag("carousel", {-400, 0});
    Advance(400_ms);
    Tap("bannerTitle");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "https://example.org/b");
    // Without a browser the page opens in the platform's own view.
    SimulatedDevice.HasBrowser = false;
    Tap("bannerTitle");
    ASSERT_TRUE(RunUntil([&] { return IsShown("PlatformWebView"); }));
    SimulatedDevice.HasBrowser = true;
}

TEST_F(HubJourney, ACrashReportSaysWhoWasWhere) {
    const auto user = EnterHub();
    Console::Guarded([] { throw InvalidOperationError("A test's own failure"); });
    EXPECT_EQ(TakeLogs("A test's own failure"), 1);

    Sdk::LocalLog::Flush();
    const std::string log = Files::Read(Sdk::LocalLog::Path()).value();
    const std::string report = log.substr(log.find("A test's own failure"));
    for (const std::string& label : {user.Id, LocalServer.Url(), std::string("Kalvor"),
                                     std::string("FantasyTeamMainScreen, UserInfoBar, BottomMenuScreen")})
        EXPECT_NE(report.find(label), std::string::npos) << label;
}

} // namespace

} // namespace VEXO::Tests
