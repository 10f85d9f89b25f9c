#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/UserInfo/UserInfoActions.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Server/ResourceEnums.h"
#include "Server/Static/PresentationRows.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Call.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

class ProfileJourney : public Journey {
protected:
    /// The nine values, whatever the slots' names.
    static bool SameValues(const Server::TeamTacticData& left, const Server::TeamTacticData& right) {
        const auto values = [](const Server::TeamTacticData& data) {
            return std::array{data.Defensivestyle, data.Defwidth,    data.Defdepth,
                              data.Offensivestyle, data.Offwidth,    data.Offplayerinbox,
                              data.Offcornerkick,  data.Offfreekick, data.Teammentality};
        };
        return values(left) == values(right);
    }

    static std::int64_t ShownIcon() { return Stores().GetState<UserInfoState>().ShownIconId(); }
    /// A crest that the user may wear other than the one that the profile shows.
    static std::optional<std::int64_t> AnotherWearableCrest() {
        const std::int64_t shown = ShownIcon();
        const auto crests = CrestsSelectors::SelectFilteredCrestInfos(Stores(), true);
        const auto other =
            std::ranges::find_if(crests, [&](const CrestInfo& crest) { return crest.IsUsable && crest.Id != shown; });
        return other == crests.end() ? std::nullopt : std::optional(other->Id);
    }

    static std::string OwnName() { return Stores().GetState<AccountState>().Account->Name; }

    std::string ShownName() {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->AccountSummary ? profile->AccountSummary->Name : std::string();
    }
};

TEST_F(ProfileJourney, ACrestChosenForTheProfileIsSavedAndARivalsTacticCopied) {
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    Screenshot("UserInfoScreen");
    // Its dates read month first, as the game's other dates do.
    const DateTime joined = Stores().GetState<UserInfoState>().UserProfile->AccountSummary->Createdate;
    EXPECT_EQ(TextOf("createDate"), fmt::format("{}/{}/{}", joined.Month(), joined.Day(), joined.Year()));
    // The crest's edit button keeps to its corner and leaves the initials in its middle to be read.
    const Node button = Find("changeProfileImageButton");
    const Bounds crest = button.Parent().Rect().WorldBounds();
    const Bounds edit = button.Rect().WorldBounds();
    EXPECT_GT(edit.Min.X, crest.Center().X + crest.Size().X / 4);
    EXPECT_LT(edit.Max.Y, crest.Center().Y - crest.Size().Y / 4);

    Tap("changeProfileImageButton");
    WaitForScreen("ProfileImageSelectionPopup");
    const auto other = AnotherWearableCrest();
    ASSERT_TRUE(other);
    EXPECT_FALSE(Selectable(Find("confirmButton")).IsInteractable());
    Tap("item" + std::to_string(*other));
    EXPECT_TRUE(Selectable(Find("confirmButton")).IsInteractable());
    Screenshot("ProfileImageSelectionPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    EXPECT_TRUE(WaitFor([&] { return ShownIcon() == *other; }));
    EXPECT_FALSE(Stores().GetState<UserInfoScreenState>().IsLocked());

    Tap("rankingInfoTab");
    WaitForText("Manager mode");
    Screenshot("UserInfoScreenRanking");
    Tap("leaderboardDropdown");
    TapText("2 vs 2");
    ASSERT_TRUE(WaitFor([] { return static_cast<bool>(Stores().GetState<RankState>().TwoVsTwoRankingInformation); }));
    Step(30);
    EXPECT_EQ(TextOf("leaderboardDropdown"), "2 vs 2");
    Tap(ScrollRect(Find("rankingRows/scrollView")).Content().Children().at(0));
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty() && ShownName() != OwnName(); }));
    const std::string rivalName = ShownName();
    EXPECT_TRUE(Find("userInfoPanel").IsActive());
    Screenshot("UserInfoScreenRival");
    Drag("clubTeamInfoPanel", Vector2{0, 900});
    Step(30);
    Screenshot("UserInfoScreenRivalTeams");

    Tap("fantasyTeamInfoPanel/detailsButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    ASSERT_TRUE(WaitFor(
        [] { return static_cast<bool>(Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamTactic); }));
    Screenshot("TeamDetailsScreen-formation");
    for (const char* tab : {"teamTacticsTab", "individualTacticsTab", "recentRecordTab", "seasonRatingTab"}) {
        Tap(tab);
        Step(20);
        Screenshot(std::string("TeamDetailsScreen-") + tab);
    }

    // The rival's players are listed by their place, the highest first. A tapped one is the one marked and shown on
    // top, and his popup shows his instructions with nothing to change.
    Tap("individualTacticsTab");
    Step(20);
    const auto shownPlayers = [this] { return ActiveChildren(Find("personalTacticsPanel/players")); };
    // A block reads "LW | Cranwick | 2 | 2".
    const auto part = [](const Node& block, std::size_t index) {
        std::vector<std::string> parts;
        const std::string text = TextOf(block);
        for (std::size_t from = 0, bar = 0; from <= text.size(); from = bar + 3) {
            bar = std::min(text.find(" | ", from), text.size());
            parts.push_back(text.substr(from, bar - from));
        }
        return parts.at(index);
    };
    std::vector<PlayerPosition> places;
    for (const Node& block : shownPlayers())
        places.push_back(ParseEnum<PlayerPosition>(part(block, 0)).value());
    ASSERT_EQ(places.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(places, std::greater())) << TextOf("personalTacticsPanel/players");
    const Node third = shownPlayers().at(2);
    Tap(third);
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    for (const Node& block : shownPlayers())
        EXPECT_EQ(block.Get("selected").ToBool(), block == third) << TextOf(block);
    EXPECT_NE(TextOf("personalTacticsPanel/topPlayer").find(part(third, 1)), std::string::npos);
    EXPECT_FALSE(Find("attackBar").Get("editable").ToBool());
    EXPECT_FALSE(Find("instructions").Children().front().Get("opens").ToBool());
    Screenshot("PersonalTacticalSettingsHalfPopup-ReadOnly");
    Tap("closeButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);

    Tap("teamTacticsTab");
    const auto shown = Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamTactic;
    Tap("teamTacticsPanel/tacticsCopyButton");
    WaitForScreen("TacticCopyPopup");
    EXPECT_EQ(TextOf("title"), "Copy the team tactics");
    Tap(Find("teamRadioButtons").Children().at(1));
    Tap(Find("formationSlots").Children().at(6));
    Screenshot("TacticCopyPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    ASSERT_TRUE(WaitFor([&] {
        const auto team = Stores().GetState<TeamState>().FindTeam(TeamType::Group);
        const auto& copied = team->FindSquad(0)->Tactics.at(6)->Teamtactics;
        return copied && SameValues(*copied, *shown->Teamtactics);
    }));

    // Back on the rival's profile, by the arrow, whose club team has no seasons to show.
    Tap("backButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    EXPECT_EQ(ShownName(), rivalName);
    EXPECT_FALSE(Stores().GetState<UserInfoScreenState>().IsLocked());
    Tap("clubTeamInfoPanel/detailsButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    EXPECT_EQ(TextOf("title"), "Club team details");
    EXPECT_FALSE(IsShown("seasonRatingTab"));
    ASSERT_TRUE(WaitFor(
        [] { return static_cast<bool>(Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamTactic); }));
    Step(30);
    Screenshot("TeamDetailsScreenClub");
}

// A rival's instructions are shown through the working copy that the user's own are edited in. Looking at them leaves
// the user's own as they were: shown as stored, nothing to undo, and nothing saved on leaving.
TEST_F(ProfileJourney, ARivalsInstructionsLeaveTheUsersOwnAsTheyWere) {
    constexpr auto SaveInstructionsRoute = "POST /teamsquadlist/{tid}/{squad}/instructions";
    EnterHub();
    const auto storedSlots = [] {
        return ToJson(*Stores().GetState<CurrentTeamDerivativeState>().Squad->LatestTactic()->Positions).Dump();
    };
    const auto openOwnInstructions = [this] {
        Tap("tacticsButton");
        WaitForScreen(ScreenNames::MatchTacticsScreen);
        Tap("personalTacticsTab");
        Advance(500_ms);
        return TextOf("personalTacticsPanel/players");
    };
    const std::string stored = storedSlots();
    const std::string own = openOwnInstructions();
    Tap("backButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);

    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("rankingInfoTab");
    WaitForText("Manager mode");
    Step(30);
    Tap(ScrollRect(Find("rankingRows/scrollView")).Content().Children().at(0));
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty() && ShownName() != OwnName(); }));
    Tap("fantasyTeamInfoPanel/detailsButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    ASSERT_TRUE(WaitFor(
        [] { return static_cast<bool>(Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamTactic); }));
    Tap("individualTacticsTab");
    Step(20);
    ASSERT_NE(TextOf("personalTacticsPanel/players"), own) << "the rival's players are shown";
    Tap("backButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("backButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);

    EXPECT_EQ(openOwnInstructions(), own);
    EXPECT_FALSE(Stores().GetState<PersonalTacticsState>().ModifiedStatus);
    EXPECT_FALSE(Button(Find("personalTacticsPanel/resetButton")).IsInteractable());
    LocalServer.ForgetRequests();
    Tap("backButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Advance(1_s);
    EXPECT_TRUE(LocalServer.Requests(SaveInstructionsRoute).empty());
    EXPECT_EQ(storedSlots(), stored);
}

// A crest that the server refuses is told in a notice, which uncovers the profile: the popup went under it. The
// profile keeps the crest it had.
TEST_F(ProfileJourney, ARefusedCrestClosesThePopupUnderTheNoticeAndLeavesTheProfileAsItWas) {
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    Tap("changeProfileImageButton");
    WaitForScreen("ProfileImageSelectionPopup");
    const std::int64_t before = ShownIcon();
    const auto other = AnotherWearableCrest();
    ASSERT_TRUE(other);
    Tap("item" + std::to_string(*other));
    LocalServer.Refuse("PUT /user/profile/icon",
                       Sandbox::Refusal::BadRequest("That crest or kit is not yours to wear."), 1);
    Tap("confirmButton");
    WaitForScreen("GenericInfoPopup");
    ConfirmTheNoticeOverClosed("ProfileImageSelectionPopup");
    WaitForScreen(ScreenNames::UserInfoScreen);
    EXPECT_EQ(ShownIcon(), before);
    EXPECT_FALSE(Stores().GetState<UserInfoScreenState>().IsLocked());
}

/// The hub sums the registered cards' base prices and the profile shows the server's figure: both are the club's
/// worth, so a card signed after the club was founded counts in both, and a loan or a card in reserve in neither.
TEST_F(ProfileJourney, TheProfileGivesTheTeamValueThatTheHubSumsFromTheCards) {
    const Sandbox::TestUser user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        const auto cards = Sandbox::World::CardsRated(85, 200, Sandbox::World::CurrentSeasonClassId);
        ASSERT_GE(cards.size(), 3U);
        Sandbox::Cards::Grant(host, account, {.Spid = cards.at(0)->Spid, .Grade = 5});
        Sandbox::Cards::Grant(host, account, {.Spid = cards.at(1)->Spid, .State = Sandbox::Cards::Reserve});
        Sandbox::Cards::MakeLoan(host, *Sandbox::Cards::Grant(host, account, {.Spid = cards.at(2)->Spid}));
    });
    EnterHub();
    const std::string hub = TextOf("bp/value");
    ASSERT_FALSE(hub.empty());
    EXPECT_NE(hub, "0");

    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    EXPECT_EQ(TextOf("clubTeamInfoPanel/clubValue"), hub + " BP");
    EXPECT_EQ(TextOf("fantasyTeamInfoPanel/teamValue"), hub + " BP");
}

TEST_F(ProfileJourney, AnOwnerIsFoundByANameWithSpacesAndLettersOfAnyScript) {
    const std::string name = "Łukasz 李 Park";
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::SetOwnerName(Sandbox::Teams::Opponent(host, Sandbox::World::Teams().at(5).TeamId), name);
    });
    EnterHub();
    const auto profileRequests = [&] { return LocalServer.Requests("GET /user/profile/{id}").size(); };
    const std::size_t before = profileRequests();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    // The button and the screen's start both ask for the own profile; the later answer to arrive is shown.
    ASSERT_TRUE(WaitFor([&] { return profileRequests() == before + 2; }));
    ASSERT_TRUE(WaitFor([&] { return ShownName() == OwnName(); }));
    Step(10);
    EXPECT_FALSE(Selectable(Find("myInfoButton")).IsInteractable());

    Type("searchInputField", name);
    Tap("searchButton");
    ASSERT_TRUE(WaitFor([&] { return ShownName() == name; }));
    EXPECT_EQ(TextOf("ownerName"), name);
    EXPECT_EQ(InputField(Find("searchInputField")).GetText(), "");
    EXPECT_TRUE(Selectable(Find("myInfoButton")).IsInteractable());
    Screenshot("UserInfoScreenFound");

    Tap("myInfoButton");
    ASSERT_TRUE(WaitFor([&] { return ShownName() == OwnName(); }));
}

/// Letters of a full width count twice against a name's sixteen, and the limit of the search follows what is typed. One
/// under it, a letter of a full width would pass it: it is left out, and the field is not made to cut the text while it
/// tells of the change.
TEST_F(ProfileJourney, ASearchedNameStopsWhereItsLettersReachTheLimit) {
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Type("searchInputField", "a김민준김민준김민");
    EXPECT_EQ(InputField(Find("searchInputField")).GetText(), "a김민준김민준김");
    EXPECT_EQ(TakeLogs("Binding loop"), 0);
}

TEST_F(ProfileJourney, ALeagueThatSentNoRecordShowsNoneRatherThanNoGames) {
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    const auto shown = [this](const std::string& path) { return Text(Find(path)).GetText(); };
    const std::string none = Core::ServiceLocator::Get<Localization>().GetStringByPrefix("$UESRINFO_NONEINFO");
    ASSERT_FALSE(none.empty());

    auto profile = MakeRef<Server::UserProfile>(*Stores().GetState<UserInfoState>().UserProfile);
    // A ranked club and a manager league with their standing but without a record.
    profile->ClubRankedLeague =
        RefOf(Server::UserProfile_ClubRankedLeague{.Division = 10010, .Goal = 7, .Maxstreaks = 3});
    profile->GroupRankedLeague = RefOf(Server::UserProfile_GroupRankedLeague{.Division = 900, .Rank = 40, .Goals = 12});
    profile->GroupRankedManagerLeague = nullptr;
    profile->GroupRankedLeague2Vs2 = nullptr;
    profile->SsfGroupRankedLeague4Vs4 = nullptr;
    Stores().Dispatch(UserInfoDataReceivedAction{profile});
    Step(3);
    EXPECT_EQ(shown("clubTeamInfoPanel/value2"), none);
    EXPECT_NE(shown("clubTeamInfoPanel/value3"), none);
    EXPECT_EQ(shown("fantasyTeamInfoPanel/value1"), none);
    EXPECT_NE(shown("fantasyTeamInfoPanel/value4"), none);
    Screenshot("UserInfoScreen-NoRecord");

    // With a record, the same rows give its wins, draws and losses.
    profile = MakeRef<Server::UserProfile>(*profile);
    const auto record = RefOf(Server::UserProfile_Record{.Wons = 5, .Losts = 2, .Draws = 1});
    profile->ClubRankedLeague = RefOf(Server::UserProfile_ClubRankedLeague{.Division = 10010, .Record = record});
    profile->GroupRankedLeague = RefOf(Server::UserProfile_GroupRankedLeague{.Division = 900, .Record = record});
    Stores().Dispatch(UserInfoDataReceivedAction{profile});
    Step(3);
    EXPECT_NE(shown("clubTeamInfoPanel/value2").find('5'), std::string::npos);
    EXPECT_NE(shown("fantasyTeamInfoPanel/value1").find('5'), std::string::npos);
    Screenshot("UserInfoScreen-Records");
}

TEST_F(ProfileJourney, LeaderboardsSwitchedOffByTheServerEmptyTheRankingTabAndHideTheRivalsRank) {
    const auto user = EnterHub();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.IsConnected(user.Id); }));
    const auto restrict = [&](bool isOn) {
        LocalServer.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::UgcSynced,
                                                               Server::UGCInside{.Leaderboard = Json(isOn)}));
    };
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("rankingInfoTab");
    Tap("leaderboardDropdown");
    TapText("2 vs 2");
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownerName"); }));
    Tap(ScrollRect(Find("rankingRows/scrollView")).Content().Children().at(0));
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty() && ShownName() != OwnName(); }));
    ASSERT_TRUE(RunUntil([&] { return TextOf("fantasyTeamInfoPanel/label2") == "Rank"; }));
    const std::string rank = TextOf("fantasyTeamInfoPanel/value2");
    ASSERT_NE(rank, "-");

    // The panel on display follows the switch at once, and so does the list behind the other tab.
    restrict(true);
    ASSERT_TRUE(RunUntil([&] { return TextOf("fantasyTeamInfoPanel/value2") == "-"; }));
    Tap("rankingInfoTab");
    WaitForText("Leaderboards are switched off.");
    EXPECT_FALSE(IsShown("ownerName"));

    restrict(false);
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownerName"); }));
    Tap("userInfoTab");
    EXPECT_TRUE(RunUntil([&] { return TextOf("fantasyTeamInfoPanel/value2") == rank; }));
}

TEST_F(ProfileJourney, AnOwnerWithoutTeamsIsSaidToHaveNoneAndOffersNoDetailsOfThem) {
    const auto user = EnterHub();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.IsConnected(user.Id); }));
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    EXPECT_TRUE(IsShown("clubTeamInfoPanel/detailsButton"));
    EXPECT_TRUE(IsShown("fantasyTeamInfoPanel/detailsButton"));

    Server::UserProfile newcomer{.Aid = "newcomer",
                                 .AccountSummary = RefOf(Server::UserProfile_AccountSummary{.Name = "Newcomer"})};
    LocalServer.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::UserProfile, newcomer));
    WaitForText("Newcomer has not founded a club yet.");
    WaitForText("Newcomer has no ranked team yet.");
    Screenshot("UserInfoScreen-NoTeams");
    EXPECT_FALSE(IsShown("clubTeamInfoPanel/detailsButton"));
    EXPECT_FALSE(IsShown("fantasyTeamInfoPanel/detailsButton"));
}

} // namespace
} // namespace VEXO::Tests
