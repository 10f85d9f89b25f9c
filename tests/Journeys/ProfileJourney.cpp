#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/UserInfo/UserInfoActions.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Server/ResourceEnums.h"
#include "Server/Static/PresentationRows.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Leaderboards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Call.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"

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

    /// From the hub to the user's own profile, once it has come.
    void OpenOwnProfile() {
        Tap("userInfoButton");
        WaitForScreen(ScreenNames::UserInfoScreen);
        ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    }

    std::string ShownName() {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->AccountSummary ? profile->AccountSummary->Name : std::string();
    }
};

TEST_F(ProfileJourney, ACrestChosenForTheProfileIsSavedAndARivalsTacticCopied) {
    EnterHub();
    OpenOwnProfile();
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
    // The street mode's seasons tell a rating and players of the match in place of the streak and the best match.
    // The panel opens on the mode of the best division, which may be the street mode already.
    if (Selectable(Find("tarvoButton")).IsInteractable())
        Tap("tarvoButton");
    Step(20);
    EXPECT_TRUE(IsShown("averageRatingTarvContainer"));
    EXPECT_TRUE(IsShown("officialMatchMomTarvContainer"));
    EXPECT_TRUE(IsShown("mostGoalsScoredTarvContainer"));
    EXPECT_FALSE(IsShown("winStreakContainer"));
    EXPECT_FALSE(IsShown("scoreContainer"));
    Screenshot("TeamDetailsScreen-seasonRatingStreet");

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
    WaitForText("Team tactics copied to your squad.");
    ASSERT_TRUE(WaitFor([&] {
        const auto team = Stores().GetState<TeamState>().FindTeam(TeamType::Group);
        const auto& copied = team->FindSquad(0)->Tactics.at(6)->Teamtactics;
        return copied && SameValues(*copied, *shown->Teamtactics);
    }));
    // A copy that the server refuses is told: the server's notice, then the copy's toast and a tactic not saved.
    LocalServer.Refuse("PUT /team/{tid}/tactic/{slot}", Sandbox::Refusal(1, "refused"), 1);
    Tap("teamTacticsPanel/tacticsCopyButton");
    WaitForScreen("TacticCopyPopup");
    Tap(Find("teamRadioButtons").Children().at(1));
    Tap(Find("formationSlots").Children().at(7));
    Tap("confirmButton");
    WaitForText("Something went wrong on the server.");
    Tap("confirmButton");
    WaitForText("The team tactics couldn't be copied.");
    WaitForText("Failed to save tactic");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    // The formation's bar copies the squad's formation, and says what that takes along.
    Tap("formationTab");
    Step(10);
    Tap("formationPanel/tacticsCopyButton");
    WaitForScreen("TacticCopyPopup");
    EXPECT_EQ(TextOf("title"), "Copy the formation");
    EXPECT_TRUE(IsShown("notice"));
    Screenshot("TacticCopyPopup-formation");
    Tap("closeButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    // A formation whose copy the server refuses is told by its toast, after the server's notice.
    LocalServer.Refuse("POST /teamsquadlist/{tid}/{squad}", Sandbox::Refusal(1, "refused"), 1);
    Tap("formationPanel/tacticsCopyButton");
    WaitForScreen("TacticCopyPopup");
    Tap(Find("teamRadioButtons").Children().at(1));
    Tap(Find("formationSlots").Children().at(7));
    Tap("confirmButton");
    ConfirmNotices();
    WaitForText("The formation couldn't be copied.");
    WaitForScreen(ScreenNames::TeamDetailsScreen);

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

// Where the regulator asks for it, the region of the owner's last sign-in stands in a second row: the province in
// China, except for three regions that show their country, and the country elsewhere.
TEST_F(ProfileJourney, TheRegionOfTheLastSignInTakesASecondRowWhereItIsShown) {
    EnterHub();
    OpenOwnProfile();
    EXPECT_FALSE(IsShown("row2")) << "the sandbox's regions do not ask for it";
    const Node copies = Find("tacticalCopyContainer");
    EXPECT_EQ(copies.Parent(), Find("row1"));

    SwitchFeatureOn("ip_province");
    const struct {
        const char* Country;
        const char* Province;
        const char* Shown;
    } cases[] = {{"China", "Guangdong", "Guangdong"}, {"China", "Hong Kong", "China"}, {"Norway", "Oslo", "Norway"}};
    for (const auto& place : cases) {
        auto profile = MakeRef<Server::UserProfile>(*Stores().GetState<UserInfoState>().UserProfile);
        auto summary = MakeRef<Server::UserProfile_AccountSummary>(*profile->AccountSummary);
        summary->Addressinfo =
            RefOf(Server::UserProfile_Addressinfo{.Province = place.Province, .Country = place.Country});
        profile->AccountSummary = summary;
        Stores().Dispatch(UserInfoDataReceivedAction{profile});
        Step(3);
        EXPECT_EQ(TextOf("province"), place.Shown) << place.Country << " " << place.Province;
    }
    EXPECT_TRUE(IsShown("row2"));
    EXPECT_EQ(copies.Parent(), Find("row2"));
    EXPECT_FALSE(IsShown("row1LastDivider"));
    Step(10);
    Screenshot("UserInfoScreen-Region");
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
    OpenOwnProfile();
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

    // A search that the server turns down for any other reason tells that reason.
    LocalServer.Refuse("GET /user/profile/name/{name}", Sandbox::Refusal::BadRequest("Searches are paused."), 1);
    Type("searchInputField", name);
    Tap("searchButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_EQ(TextOf("text"), "Searches are paused.");
    Screenshot("GenericInfoPopup-profileSearchRefused");
    TakeLogs("Searches are paused.");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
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
    OpenOwnProfile();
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

TEST_F(ProfileJourney, ALeaderboardChosenFromTheDropdownBringsItsRowsInOneAfterAnother) {
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("rankingInfoTab");
    WaitForText("Manager mode");
    Tap("leaderboardDropdown");
    Advance(300_ms);
    Screenshot("UserInfoScreenLeaderboardDropdown");
    TapText("2 vs 2");
    // The rows in sight, and how far each has come in.
    const auto inSight = [this] {
        const Bounds view = Find("rankingRows/scrollView").Rect().WorldBounds();
        std::vector<double> opacities;
        for (const Node& row : ScrollRect(Find("rankingRows/scrollView")).Content().Children())
            if (row.IsActive() && view.Overlaps(row.Rect().WorldBounds()))
                opacities.push_back(row.Get("opacity").ToNumber());
        return opacities;
    };
    ASSERT_TRUE(RunUntil([&] { return !inSight().empty(); }));
    const std::vector<double> first = inSight();
    EXPECT_LT(first.front(), 1) << "the first row is still coming in";
    ASSERT_TRUE(RunUntil([&] { return inSight().size() >= 5 && std::ranges::min(inSight()) == 1; }));
    EXPECT_LT(first.size(), inSight().size()) << "the rows in sight came all at once";
}

TEST_F(ProfileJourney, TheOwnRowOfALeaderboardIsHighlightedAndTheListOpensAtIt) {
    const auto user = EnterHub();
    Quit();
    SeedMatches(LocalServer, user, "WWW");
    // Rated for a place about fortieth among the managers.
    LocalServer.Edit(
        user.Id, [](Sandbox::Account& account) { account.Edit<Sandbox::Ladder::Standing>().League.Elorating = 1842; });
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("rankingInfoTab");
    WaitForText("Manager mode");
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownerName"); }));
    Advance(1_s);
    const auto& board = Stores().GetState<RankState>().ManagerModeRankingInformation->Top100;
    const auto own = std::ranges::find(board, user.Id, &Server::Top100::Accountid);
    ASSERT_NE(own, board.end()) << "the account is on the board";
    ASSERT_GT((*own)->Rank, 20);

    const Bounds view = Find("rankingRows/scrollView").Rect().WorldBounds();
    std::vector<int> highlighted;
    std::vector<int> inSight;
    for (const Node& row : ScrollRect(Find("rankingRows/scrollView")).Content().Children()) {
        if (!row.IsActive() || !view.Overlaps(row.Rect().WorldBounds()))
            continue;
        inSight.push_back(static_cast<int>(row.Get("rank").ToNumber()));
        if (row.Get("highlighted").ToBool())
            highlighted.push_back(inSight.back());
    }
    EXPECT_EQ(highlighted, std::vector<int>{static_cast<int>((*own)->Rank)});
    EXPECT_EQ(std::ranges::min(inSight), (*own)->Rank) << "the list opens with the own row first";
    Screenshot("UserInfoScreenRankingOwnRow");
}

// Without the club ladder the club panel tells the club's league: six rows and the league's emblem.
TEST_F(ProfileJourney, WithoutTheClubLadderARivalsClubTellsItsLeagueInSixRows) {
    EnterHub();
    Stores().Dispatch(ClubRankTableConfigUpdatedAction{
        RefOf(Server::StaticCLUBRANKTABLE_CONFIG{.IsuseClubrank = RefOf(Server::StaticValue<bool>{false})})});
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("rankingInfoTab");
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownerName"); }));
    Tap(ScrollRect(Find("rankingRows/scrollView")).Content().Children().at(0));
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty() && ShownName() != OwnName(); }));
    ASSERT_TRUE(RunUntil([&] { return TextOf("clubTeamInfoPanel/label4") == "League rank"; }));
    EXPECT_EQ(TextOf("clubTeamInfoPanel/label0"), "Hardest league won");
    EXPECT_EQ(TextOf("clubTeamInfoPanel/label5"), "Friendly wins");
    const auto& league = Stores().GetState<UserInfoState>().UserProfile->ClubLeague;
    ASSERT_TRUE(league && league->Rank);
    EXPECT_EQ(TextOf("clubTeamInfoPanel/value4"), "#" + std::to_string(*league->Rank));
    EXPECT_EQ(TextOf("clubTeamInfoPanel/value5"), std::to_string(league->FriendMatchWins));
    EXPECT_TRUE(IsShown("clubTeamInfoPanel/value5"));
    EXPECT_TRUE(IsShown("clubTeamInfoPanel/leagueEmblem"));
    Drag("clubTeamInfoPanel", Vector2{0, 600});
    Step(30);
    Screenshot("UserInfoScreenRivalClubLeague");
}

// The street mode tells an average rating and the times its player was the match's best in place of rank and streak.
TEST_F(ProfileJourney, TheStreetModesTabTellsTheAverageRatingAndThePlayersOfTheMatch) {
    EnterHub();
    OpenOwnProfile();
    for (const double rating : {7.25, -1.0}) {
        auto profile = MakeRef<Server::UserProfile>(*Stores().GetState<UserInfoState>().UserProfile);
        Server::UserProfile_SsfGroupRankedLeague4Vs4 street;
        street.Division = 900;
        street.Record = RefOf(Server::UserProfile_Record{.Wons = 12, .Losts = 3, .Draws = 5});
        street.Goals = 41;
        street.Maxgoals = 4;
        street.ManofthematchCount = 6;
        street.Avgrating = rating;
        profile->SsfGroupRankedLeague4Vs4 = RefOf(street);
        // The street mode's division is the owner's best, yet the panel opens on the ranked modes' best; the street
        // mode has its own tab.
        Stores().Dispatch(UserInfoDataReceivedAction{profile});
        Step(3);
        EXPECT_NE(TextOf("fantasyTeamInfoPanel/label2"), "Average rating");
        Tap("fantasyTeamInfoPanel/streetTab");
        Step(3);
        EXPECT_EQ(TextOf("fantasyTeamInfoPanel/label2"), "Average rating");
        EXPECT_EQ(TextOf("fantasyTeamInfoPanel/value2"), rating < 0 ? "0" : "7.25");
        EXPECT_EQ(TextOf("fantasyTeamInfoPanel/label3"), "Player of the match");
        EXPECT_EQ(TextOf("fantasyTeamInfoPanel/value3"), "6 times");
        EXPECT_EQ(TextOf("fantasyTeamInfoPanel/value0"), "Champions");
        EXPECT_EQ(TextOf("fantasyTeamInfoPanel/value1"), "12W 5D 3L");
    }
    Drag("clubTeamInfoPanel", Vector2{0, 900});
    Step(30);
    Screenshot("UserInfoScreenStreetMode");
}

// Where the regulator asks for it, an owner who keeps his name from the leaderboards is listed without it and
// without his record, yet with his rank, level and crest, and his row still opens his profile.
TEST_F(ProfileJourney, ANamelessRowOfALeaderboardIsAnonymousWhereTheRegulatorAsksForIt) {
    EnterHub();
    SwitchFeatureOn("miit");
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    Tap("rankingInfoTab");
    ASSERT_TRUE(RunUntil([&] { return IsShown("ownerName"); }));
    auto board = MakeRef<Server::GroupRankedManagerChampionsTop100>(
        *Stores().GetState<RankState>().ManagerModeRankingInformation.Get());
    auto first = MakeRef<Server::Top100>(*board->Top100.front());
    auto details = MakeRef<Server::LeaderboardDetails>(*first->Details);
    details->Name = "  ";
    first->Details = details;
    board->Top100.front() = first;
    Stores().Dispatch(ManagerModeRankingInformationReceivedDataAction{board});
    Advance(1_s);
    const auto rows = ScrollRect(Find("rankingRows/scrollView")).Content().Children();
    const auto row = std::ranges::find_if(
        rows, [](const Node& node) { return node.IsActive() && node.Get("rank").ToNumber() == 1; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(Text(row->Find("ownerName")).GetText(), "Anonymous");
    EXPECT_EQ(Text(row->Find("winRate")).GetText(), "-% won");
    EXPECT_EQ(Text(row->Find("record")).GetText(), "-W · -D · -L");
    EXPECT_EQ(Text(row->Find("ownerLevel")).GetText(), "Lv " + std::to_string(details->Accountlevel));
    Screenshot("UserInfoScreenRankingAnonymous");
    Tap(*row);
    EXPECT_TRUE(WaitFor([&] { return !ShownName().empty() && ShownName() != OwnName(); }));
}

// A forfeit is told as one, the score stands from the viewed owner's side, and a league match against a team that no
// longer exists names it as unknown and leads nowhere.
TEST_F(ProfileJourney, TheRecentMatchesTellForfeitsScoresFromTheOwnersSideAndUnknownTeams) {
    EnterHub();
    OpenOwnProfile();
    Tap("fantasyTeamInfoPanel/detailsButton");
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    Tap("recentRecordTab");
    Step(10);

    const DateTime now = DateTime::UtcNow();
    // A manager of the world, whose profile the server knows.
    const std::string rivalId =
        Sandbox::Leaderboards::RegularIdPrefix + std::to_string(Sandbox::World::Teams().front().TeamId);
    const auto side = [&](std::int64_t score, std::int64_t crest, const char* rival) {
        auto shown = RefOf(Server::MatchHistoryElementSide{.Crestcode = crest, .Score = score});
        if (rival)
            shown->Accounts.push_back(RefOf(Server::MatchHistoryElementSide_Account{.Name = rival, .Aid = rivalId}));
        return shown;
    };
    // Away at 1-3 and won by the other side's giving up; at home 0-2 and given up; a league cup match 2-2.
    MatchHistoryMap matches;
    matches.insert_or_assign("forfeitWin", RefOf(Server::MatchHistoryElement{.Matchtype = 52,
                                                                             .Wdl = 1,
                                                                             .Forfeit = 1,
                                                                             .Myside = 2,
                                                                             .Matchedat = now.AddHours(3),
                                                                             .Home = side(1, 0, "Quitter"),
                                                                             .Away = side(3, 0, nullptr)}));
    matches.insert_or_assign("forfeitLoss", RefOf(Server::MatchHistoryElement{.Matchtype = 52,
                                                                              .Wdl = 0,
                                                                              .Forfeit = 2,
                                                                              .Myside = 1,
                                                                              .Matchedat = now.AddHours(2),
                                                                              .Home = side(0, 0, nullptr),
                                                                              .Away = side(2, 0, "Stayer")}));
    matches.insert_or_assign("gone", RefOf(Server::MatchHistoryElement{.Matchtype = 12,
                                                                       .Wdl = 2,
                                                                       .Myside = 1,
                                                                       .Matchedat = now.AddHours(1),
                                                                       .Home = side(2, 0, nullptr),
                                                                       .Away = side(2, 2, nullptr)}));
    Stores().Dispatch(UserInfoMatchHistoriesReceivedAction{matches});
    Step(10);
    const std::vector<Node> rows = Find("contentRoot").Children();
    ASSERT_GE(rows.size(), 3U);
    const auto told = [&](std::size_t row, const char* part) { return Text(rows.at(row).Find(part)).GetText(); };
    EXPECT_EQ(told(0, "matchStatus"), "Win by forfeit");
    EXPECT_EQ(told(0, "scoreText"), "3 : 1");
    EXPECT_EQ(told(0, "playerName"), "Quitter");
    EXPECT_EQ(told(1, "matchStatus"), "Forfeited");
    EXPECT_EQ(told(1, "scoreText"), "0 : 2");
    EXPECT_EQ(told(2, "playerName"), "Unknown team");
    EXPECT_EQ(told(2, "matchType"), "League cup");
    EXPECT_FALSE(Selectable(rows.at(2)).IsInteractable()) << "a league match leads to no profile";
    Screenshot("TeamDetailsScreen-recentRecordForfeits");
    Tap(rows.at(1));
    EXPECT_TRUE(RunUntil([&] {
        return Screens().GetTopScreenName() == ScreenNames::UserInfoScreen && !ShownName().empty() &&
               ShownName() != OwnName();
    })) << "another owner's match opens that owner's profile";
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
    Advance(2_s);
    Screenshot("UserInfoScreen-NoTeams");
    EXPECT_FALSE(IsShown("clubTeamInfoPanel/detailsButton"));
    EXPECT_FALSE(IsShown("fantasyTeamInfoPanel/detailsButton"));

    // Teams of an older roster season are not shown, whatever else the profile holds.
    Server::UserProfile behind = newcomer;
    behind.ActiveTeams = {{"0", true}, {"1", true}};
    behind.ClubLeague = RefOf(Server::UserProfile_ClubLeague{.Teamcode = 113715, .Teamvalue = "1000"});
    behind.GroupTeam = RefOf(Server::UserProfile_GroupTeam{});
    LocalServer.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::UserProfile, behind));
    WaitForText("Newcomer has not brought the club team up to the new season yet.");
    WaitForText("Newcomer has not brought the ranked team up to the new season yet.");
    EXPECT_FALSE(IsShown("clubTeamInfoPanel/detailsButton"));
    EXPECT_FALSE(IsShown("fantasyTeamInfoPanel/detailsButton"));
    Screenshot("UserInfoScreen-OlderRoster");
}

} // namespace
} // namespace VEXO::Tests
