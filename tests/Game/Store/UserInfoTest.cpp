/*
 * Tests the user profile in two layers. The first group signs in to a sandbox server, sends
 * actions through the stores and flows, and checks the state, the popups and the requests that
 * reached the server. The second group calls the UserInfoRules functions directly on hand-made
 * records and needs no store or server. In the first group a test can change the server's data
 * behind the client, so something has to be read again before the change can be seen.
 */
#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/UserInfoPopups.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsFlow.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/Store/UserInfo/UserInfoFlow.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Server/MatchFactRecords.h"
#include "Server/Static/PresentationRows.h"
#include "Server/TeamRecords.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

namespace Rules = UserInfoRules;

struct UserInfoTest : Tests::ClubTest {
    // Stores and flows are registered before SignIn, so they are in place when the account comes.
    // The constructor runs for each test, so a test starts from its own signed-in state.
    UserInfoTest() {
        registry.RegisterStores<AccountState, CrestsState, UgcState, UserInfoState, UserInfoScreenState>();
        registry.RegisterFlows<AccountFlow, CrestsFlow, UgcFlow, UserInfoFlow>();
        SignIn();
    }

    const Ref<Server::UserProfile>& Shown() const { return StateOf<UserInfoState>().UserProfile; }
    std::int64_t ShownIcon() const { return StateOf<UserInfoState>().ShownIconId(); }

    // Without an icon the account loses its whole profile record, which is a different case from a
    // record whose icon is 0. The edit touches the server's copy, hence the reload.
    void SetAccountIcon(std::optional<std::int64_t> icon) {
        server.Edit(user.Id, [&](Sandbox::Account& account) {
            auto& record = account.Edit<Sandbox::Profile>().Record;
            record.Profile = icon ? RefOf(Server::RawAccount_Profile{.Iconid = icon}) : nullptr;
        });
        ReloadAccount();
    }

    std::string Opponent() {
        std::string id;
        server.Run([&](Sandbox::Backend& host) {
            id = Sandbox::Teams::Opponent(host, Sandbox::World::Teams().at(3).TeamId).Id();
        });
        return id;
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper and not
    // the calling test.
    void OpenOwnProfile() {
        Do(UserInfoOpenRequestedAction{.IsMyInfo = true});
        ASSERT_TRUE(Shown());
    }
};

TEST_F(UserInfoTest, TheOwnProfileShowsTheAccountsIconOrElseTheFirstTeamsCrest) {
    const std::int64_t firstTeam = StateOf<TeamState>().Teams().front()->TeamId();
    // An icon of 5 is shown as it is and 0 falls back on the first team's crest, while an account
    // with no profile record at all shows 0.
    const struct {
        std::optional<std::int64_t> AccountIcon;
        std::int64_t Shown;
    } cases[] = {{5, 5}, {0, firstTeam}, {std::nullopt, 0}};
    for (const auto& [accountIcon, shown] : cases) {
        SetAccountIcon(accountIcon);
        OpenOwnProfile();
        EXPECT_EQ(ShownIcon(), shown) << accountIcon.value_or(-1);
    }

    const std::string rival = Opponent();
    Do(UserInfoOpenWithAccountIdRequestedAction{rival});
    EXPECT_EQ(Shown()->Aid, rival);
    EXPECT_EQ(ShownIcon(), 0);
    EXPECT_FALSE(StateOf<UserInfoState>().OpenMyInfo);

    // From another user's profile, the own one is one tap away; without one shown, the own is opened.
    Do(UserInfoOpenRequestedAction{.IsMyInfo = false});
    EXPECT_EQ(Shown()->Aid, rival);
    Do(UserInfoOpenRequestedAction{.IsMyInfo = true});
    EXPECT_EQ(Shown()->Aid, user.Id);
    // An action without a profile clears the shown one, so the next request finds nothing to keep
    // and opens the own profile even though IsMyInfo is false.
    Do(UserInfoDataReceivedAction{});
    Do(UserInfoOpenRequestedAction{.IsMyInfo = false});
    EXPECT_EQ(Shown()->Aid, user.Id);
}

TEST_F(UserInfoTest, ACrestIsSavedOnlyWhenTheServerTakesIt) {
    SetAccountIcon(0);
    OpenOwnProfile();
    const std::int64_t worn = ShownIcon();
    // The button locks the screen, and the popup starts with the worn crest selected. The helper
    // runs again after the refusal, so it also checks that the refused crest is no longer the
    // selected one.
    const auto open = [&] {
        Do(OwnerInfoPanelChangeProfileImageButtonClickedAction{});
        EXPECT_TRUE(StateOf<UserInfoScreenState>().IsLocked());
        ASSERT_TRUE(screens.OpenedPopup<ProfileImageSelectionPopupConfig>());
        Do(ProfileImageSelectionOpenedAction{});
        EXPECT_EQ(StateOf<UserInfoState>().SelectedProfileImage, worn);
    };

    // A crest that the user may not wear is refused, and the profile keeps its own.
    open();
    Do(NewProfileImageSelectedAction{999999});
    Do(ProfileImageSelectionConfirmedAction{{{0, CrestInfo{.Id = 999999}}}});
    EXPECT_FALSE(screens.OpenedPopup<ProfileImageSelectionPopupConfig>());
    EXPECT_EQ(ShownIcon(), worn);
    EXPECT_EQ(server.Requests("PUT /user/profile/icon/viewed").size(), 0u);

    open();
    const auto crests = CrestsSelectors::SelectFilteredCrestInfos(registry, true);
    const auto wearable =
        std::ranges::find_if(crests, [&](const CrestInfo& crest) { return crest.IsUsable && crest.Id != worn; });
    ASSERT_NE(wearable, crests.end());
    Do(NewProfileImageSelectedAction{wearable->Id});
    Do(ProfileImageSelectionConfirmedAction{{{0, CrestInfo{.Id = wearable->Id, .IsNew = true}}}});
    EXPECT_EQ(ShownIcon(), wearable->Id);
    EXPECT_EQ(server.Requests("PUT /user/profile/icon/viewed").size(), 1u);
    EXPECT_EQ(StateOf<AccountState>().Account->Profile->Iconid, wearable->Id);

    // Leaving saves nothing.
    Do(ProfileImageSelectionPopupClosedAction{{{0, CrestInfo{.Id = worn}}}, false});
    EXPECT_EQ(ShownIcon(), wearable->Id);
    // The two requests are for the refused crest and the accepted one; closing the popup has added
    // none.
    EXPECT_EQ(server.Requests("PUT /user/profile/icon").size(), 2u);
}

TEST_F(UserInfoTest, AnExpiredCrestIsReadAgainOnlyWhileItsProfileIsShown) {
    SetAccountIcon(5);
    OpenOwnProfile();
    server.ForgetRequests();
    // The profile shows 5, so the end of 7 is no reason to read the account.
    Do(CrestExpiredAction{{7}});
    EXPECT_TRUE(server.Requests("GET /account").empty());

    // The screen is left while the account is read again, and the profile cannot be read any more.
    server.Drop("GET /user/profile/{id}");
    Do(NewProfileImageSelectedAction{5});
    // Both actions are dispatched before Settle, so the profile is cleared while the read of the
    // account is still under way.
    registry.Dispatch(CrestExpiredAction{{5}});
    registry.Dispatch(UserInfoDataReceivedAction{});
    Settle();
    EXPECT_EQ(server.Requests("GET /account").size(), 1u);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(StateOf<UserInfoState>().SelectedProfileImage, 5);
}

TEST_F(UserInfoTest, AFailedLookupSaysWhy) {
    const std::string privateOwner = Opponent();
    server.Edit(privateOwner,
                [](Sandbox::Account& account) { account.Edit<Sandbox::ProfilePrivacy>().IsPrivate = true; });

    // Each lookup is kept as a function, so that a server answer it prepares is set up when its
    // own turn comes and is not used up by an earlier case.
    const struct {
        std::function<void()> Lookup;
        std::string Title;
        std::string Description;
    } cases[] = {
        {[&] { registry.Dispatch(UserInfoSearchByNameAction{"Nobody at all"}); }, "$M_COMMON_POPUP_TITLE",
         "$M_UESRINFO_PROFILE_REGISTER_NOTEXIST"},
        // A name that could only climb the server's path is nobody's, and is never sent.
        {[&] { registry.Dispatch(UserInfoSearchByNameAction{".."}); }, "$M_COMMON_POPUP_TITLE",
         "$M_UESRINFO_PROFILE_REGISTER_NOTEXIST"},
        {[&] { registry.Dispatch(UserInfoOpenWithAccountIdRequestedAction{privateOwner}); },
         "$M_USERINFOBLOCK_POPUP_TITLE", "$M_USERINFOBLOCK_POPUP_CONTENT"},
        // No answer has a reason to give, and the central handler shows nothing for these reads.
        {[&] {
             // The body is HTML and carries no reason, so the popup falls back on a general
             // message and has no title.
             server.Answer("GET /user/profile/name/{name}", {.Status = 502, .Body = "<html>Bad gateway"}, 1);
             registry.Dispatch(UserInfoSearchByNameAction{"Anyone"});
         },
         "", "$M_SEVER_ERROR_MESSAGE_2"},
        {[&] {
             server.Refuse("GET /user/profile/{id}", Sandbox::Refusal::BadRequest("BUSY"), 1);
             registry.Dispatch(UserInfoOpenWithAccountIdRequestedAction{privateOwner});
         },
         "", "BUSY"},
    };
    for (const auto& [lookup, title, description] : cases) {
        lookup();
        Settle();
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(popup) << description;
        EXPECT_EQ(popup->PopupTitle, title);
        EXPECT_EQ(popup->PopupDescription, description);
        EXPECT_EQ(popup->EnabledButtons, InfoButtons::Confirm);
        Answer<GenericInfoPopupConfig>();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(UserInfoTest, TeamDetailsClearOnlyTheSingleMatches) {
    Do(UserInfoMatchHistoriesReceivedAction{{{"a", MakeRef<Server::MatchHistoryElement>()}}});
    Do(GroupRankedHistoriesReceivedAction{{MakeRef<Server::SeasonHistory>()}});
    // Sent without settling, so the cleared matches and the lock are checked as the direct effect
    // of the action.
    registry.Dispatch(TeamInfoTeamDetailsOpenRequestedAction{"nobody", TeamIndex::Club});
    EXPECT_TRUE(StateOf<UserInfoState>().MatchHistories.empty());
    EXPECT_EQ(StateOf<UserInfoState>().GroupRankedHistories.size(), 1u);
    EXPECT_TRUE(StateOf<UserInfoScreenState>().IsLocked());
    Do(UserInfoScreenShownAction{});
    EXPECT_FALSE(StateOf<UserInfoScreenState>().IsLocked());
}

TEST_F(UserInfoTest, TheLeaderboardRestrictionIsOffUntilTheServerTurnsItOn) {
    const auto restricted = [&] { return StateOf<UgcState>().IsLeaderboardRestricted(); };
    Do(UgcRestrictionsUpdatedAction{});
    // A switch that says "off" before the static row has come changes nothing.
    Do(UgcSyncedAction{MakeRef<Server::UGCInside>()});
    EXPECT_TRUE(StateOf<UgcState>().Restrictions.empty());
    Do(UgcSyncedAction{RefOf(Server::UGCInside{.Leaderboard = Json(true)})});
    EXPECT_TRUE(restricted());
    // The entry stays in the list with the restriction off, so a caller has to ask
    // IsLeaderboardRestricted and not just whether the list is empty.
    Do(UgcUpdatedAction{MakeRef<Server::StaticUGC>()});
    EXPECT_FALSE(restricted());
    EXPECT_EQ(StateOf<UgcState>().Restrictions.size(), 1u);
}

TEST(UserInfoRulesTest, WinRatesAndGaugesAreWholePercentagesCutDown) {
    // 2 wins in 3 games are 66.67 percent, cut to 66 and not rounded to 67.
    EXPECT_EQ(Rules::WinRate(2, 0, 1), 66);
    EXPECT_EQ(Rules::WinRate(0, 0, 0), 0);
    EXPECT_EQ(Rules::WinRate(7, 0, 0), 100);
    // A draw is a game played and not won.
    EXPECT_EQ(Rules::WinRate(1, 1, 1), 33);
    EXPECT_EQ(Rules::WinRate(3, 1, 0), 75);
    EXPECT_EQ(Rules::WinRate(0, 4, 0), 0);
    EXPECT_EQ(Rules::ExpGaugeOf(250, 1000)->Percentage, 25);
    EXPECT_FLOAT_EQ(Rules::ExpGaugeOf(250, 1000)->Ratio, 0.25f);
    // 99.9 percent is cut to 99, so the gauge does not read as full while experience is still
    // missing.
    EXPECT_EQ(Rules::ExpGaugeOf(999, 1000)->Percentage, 99);
    // With nothing needed the gauge is full; with no known need there is no gauge.
    EXPECT_EQ(Rules::ExpGaugeOf(10, 0)->Percentage, 100);
    EXPECT_FALSE(Rules::ExpGaugeOf(10, std::nullopt));
}

TEST(UserInfoRulesTest, TheProfileImageFallsBackOnTheClubsCrest) {
    auto profile = MakeRef<Server::UserProfile>();
    profile->AccountSummary = MakeRef<Server::UserProfile_AccountSummary>();
    // The id is taken from the account summary first, then from the club league's team, and is 0
    // if neither has one or there is no profile.
    EXPECT_EQ(Rules::ProfileIconId(profile), 0);
    profile->ClubLeague = RefOf(Server::UserProfile_ClubLeague{.Teamcode = 42});
    EXPECT_EQ(Rules::ProfileIconId(profile), 42);
    profile->AccountSummary->Iconid = 7;
    EXPECT_EQ(Rules::ProfileIconId(profile), 7);
    EXPECT_EQ(Rules::ProfileIconId(nullptr), 0);
}

TEST(UserInfoRulesTest, TheFantasyPanelOpensOnTheBestDivisionAndARosterNoticeNeedsTheActiveEntry) {
    const auto league = [](std::int64_t division, bool isPlacement = false) {
        return RefOf(Server::UserProfile_GroupRankedLeague{.Division = division, .IsPlacement = isPlacement});
    };
    Server::UserProfile profile;
    EXPECT_EQ(Rules::DefaultFantasyMode(profile), Rules::FantasyMode::OneVsOne);
    // A lower number is the better division, so 900 beats 2000.
    profile.GroupRankedLeague = league(2000);
    profile.GroupRankedManagerLeague = league(900);
    profile.SsfGroupRankedLeague4Vs4 = MakeRef<Server::UserProfile_SsfGroupRankedLeague4Vs4>();
    profile.SsfGroupRankedLeague4Vs4->Division = 900;
    EXPECT_EQ(Rules::DefaultFantasyMode(profile), Rules::FantasyMode::Manager);
    // A record in placement takes no part, nor does the street mode, however good its division.
    profile.GroupRankedManagerLeague = league(800, true);
    profile.SsfGroupRankedLeague4Vs4->Division = 100;
    EXPECT_EQ(Rules::DefaultFantasyMode(profile), Rules::FantasyMode::OneVsOne);
    profile.GroupRankedLeague2Vs2 = MakeRef<Server::UserProfile_GroupRankedLeague2Vs2>();
    profile.GroupRankedLeague2Vs2->Division = 2000;
    EXPECT_EQ(Rules::DefaultFantasyMode(profile), Rules::FantasyMode::OneVsOne) << "a tie keeps the earlier mode";
    // 1500 is below 2000, so the later mode wins now: an earlier mode gives way to a strictly
    // better one and not to an equal one.
    profile.GroupRankedLeague2Vs2->Division = 1500;
    EXPECT_EQ(Rules::DefaultFantasyMode(profile), Rules::FantasyMode::TwoVsTwo);

    EXPECT_FALSE(Rules::ShowsRosterNotice(profile));
    // The entry under "0" does not count; the notice needs the one under "1" and goes away once
    // the roster season is the latest.
    profile.ActiveTeams = {{"0", true}};
    EXPECT_FALSE(Rules::ShowsRosterNotice(profile));
    profile.ActiveTeams = {{"1", true}};
    EXPECT_TRUE(Rules::ShowsRosterNotice(profile));
    profile.IsLatestRosterSeason = true;
    EXPECT_FALSE(Rules::ShowsRosterNotice(profile));
}

TEST(UserInfoRulesTest, SeasonRatingOpensOnTheModeOfTheBestJoinedSeason) {
    const auto season = [](std::int64_t id, std::int64_t division, bool joined = true) {
        return RefOf(Server::SeasonHistory{.Seasonid = id, .Division = division, .Joined = joined});
    };
    // The 800 season was not joined, so it is left out and the result falls back on "normal".
    EXPECT_EQ(Rules::HighestRankMode({{"normal", {}}, {"2vs2", {season(1, 800, false)}}}), "normal");
    EXPECT_EQ(Rules::HighestRankMode(
                  {{"normal", {season(1, 2000)}}, {"manager", {season(1, 900)}}, {"ssf4vs4", {season(2, 900)}}}),
              "manager");
    // A mode whose first joined season is unrated is passed over.
    EXPECT_EQ(Rules::HighestRankMode({{"normal", {season(1, 2000)}}, {"2vs2", {season(1, 0), season(2, 800)}}}),
              "normal");

    // The ids are given out of order, so the result shows a sort by Seasonid, highest first.
    const auto newest = Rules::SeasonsNewestFirst({season(20262, 0), season(20271, 0), season(20251, 0)});
    EXPECT_EQ(newest.front()->Seasonid, 20271);
    EXPECT_EQ(newest.back()->Seasonid, 20251);
}

TEST(UserInfoRulesTest, RecentMatchesAreListedOnceNewestFirstAndAtMostTwenty) {
    const auto match = [](int hours) {
        return RefOf(Server::MatchHistoryElement{.Matchedat = DateTime::FromTicks(TimeSpan::FromHours(hours).Ticks())});
    };
    Rules::MatchMap history, histories;
    // These matches lie at hours 0 to 14 and the ones below at 100 to 109, so the newest twenty
    // are s9 to s0 and then h14 to h5.
    for (int index = 0; index < 15; ++index)
        history["h" + std::to_string(index)] = match(index);
    for (int index = 0; index < 10; ++index)
        histories["s" + std::to_string(index)] = match(100 + index);
    histories["h3"] = history.at("h3");

    const auto shown = Rules::RecentMatches(&history, histories);
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), histories.at("s9"));
    EXPECT_EQ(std::ranges::count(shown, history.at("h14")), 1);
    EXPECT_EQ(Rules::RecentMatches(nullptr, {}).size(), 0u);
}

TEST(UserInfoRulesTest, AMatchAgainstTheComputerOpensNoProfile) {
    const auto account = RefOf(Server::MatchHistoryElementSide_Account{"Rival", "rival-id"});
    // A side without accounts stands for the computer. Both branches of the choice need the same
    // type, so the empty vector is spelled out.
    const auto side = [&](bool withAccount) {
        return RefOf(Server::MatchHistoryElementSide{
            .Accounts =
                withAccount ? std::vector{account} : std::vector<Ref<Server::MatchHistoryElementSide_Account>>(),
            .Crestcode = 2});
    };
    // Type 160 counts as league-like when the opponent has an account and not when it has none. A
    // league-like match gives no account even if the side has one, as with type 12.
    const struct {
        std::int64_t Type;
        bool OpponentHasAccount;
        bool IsLeagueLike;
        bool HasAccount;
    } cases[] = {{12, true, true, false},   {160, true, true, false}, {160, false, false, false},
                 {312, false, true, false}, {52, true, false, true},  {52, false, false, false}};
    for (const auto& [type, withAccount, isLeagueLike, hasAccount] : cases) {
        // The own side is 2, so the opponent is the Home side, the one that may get an account
        // here.
        const Server::MatchHistoryElement match{
            .Matchtype = type, .Myside = 2, .Home = side(withAccount), .Away = side(false)};
        const auto opponent = Rules::OpponentOf(match);
        EXPECT_EQ(opponent.IsLeagueLike, isLeagueLike) << type;
        EXPECT_EQ(static_cast<bool>(opponent.Account), hasAccount) << type;
        EXPECT_EQ(opponent.CrestCode, 2);
    }
}

TEST(UserInfoRulesTest, ATacticWithoutANameIsNamedByItsSlot) {
    // Slot 3 gives a text key to be looked up, which IsKey tells the caller.
    EXPECT_EQ(Rules::TacticNameOf(nullptr, 3).Text, "STRATEGY_PRESET_POSSESSION");
    EXPECT_TRUE(Rules::TacticNameOf(nullptr, 3).IsKey);
    // The name looks like a text key, but a tactic's own name is taken as plain text, so IsKey is
    // false.
    const auto named = RefOf(Server::Tactic{.Name = "$M_HUB_PROFILE"});
    EXPECT_EQ(Rules::TacticNameOf(named, 3).Text, "$M_HUB_PROFILE");
    EXPECT_FALSE(Rules::TacticNameOf(named, 3).IsKey);
    // Slot 10 has no preset name, so the text is empty.
    EXPECT_EQ(Rules::TacticNameOf(nullptr, 10).Text, "");
}

} // namespace
} // namespace VEXO::Game
