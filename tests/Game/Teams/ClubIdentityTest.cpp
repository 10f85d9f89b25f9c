/*
 * Turns database rows into managers, players and colours for a club, and files names into an
 * index, checking each result. The rows are made by hand or copied from a seeded card, then passed
 * to a parser or filter. For rows that cannot be used, a test looks at what is absent or thrown
 * and also at how often the log mentions it, so the log checks come after the calls they count.
 */
#include "Game/GameConfig.h"
#include "Game/Handlers/ClubTeamCreation/ClubTeamCreationHandlers.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"
#include "SQLite/PlayerRows.h"
#include "tests/Support/ClubTest.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Core::ServiceLocator;
using Ids = std::vector<std::int64_t>;

// ATTACK stands under both 1 and 3, and the parsing test expects 1, so the lower id has to win.
// ManagerRow spells the names in another case, which the lookup must ignore.
const AbilityKeys Abilities = {{1, "ATTACK"}, {2, "DEFENCE"}, {3, "ATTACK"}};

Ref<SQLite::ManagerJoinsManagerSystem> ManagerRow(std::int64_t id, std::optional<std::int64_t> teamId) {
    return RefOf(SQLite::ManagerJoinsManagerSystem{id, 10, teamId, 1, 2, 3, 1, 0, 0, 0, "defence", "Attack"});
}

// The ability goes into the second effect and the shape into the third formation, so a filter that
// looked at the first place alone would miss both.
Ref<Manager> MakeManager(std::int64_t league, std::int64_t club, std::int64_t ability, const std::string& shape) {
    const auto manager = RefOf(Manager{.LeagueId = league, .ClubId = club, .IsLicensed = true});
    manager->EffectStringKeyIds = {0, ability};
    manager->Formations[2].FormationName = shape;
    return manager;
}

using ManagersHandlerTest = EngineTest;

TEST_F(ManagersHandlerTest, ParsingSkipsStrayRowsAndFailsOnBrokenOnes) {
    // Manager 5 comes twice and his first row wins, so his club is 50 and not 51. Manager 6 has no
    // team and is left out without an error.
    const std::vector rows = {ManagerRow(5, 50), ManagerRow(6, std::nullopt), ManagerRow(5, 51)};
    const auto managers = ManagersHandler::ParseManagerSqlData(rows, Abilities, "kr");
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.at(5)->ClubId, 50);
    EXPECT_EQ(managers.at(5)->EffectStringKeyIds, (std::array<std::int64_t, 2>{1, 2}));
    EXPECT_TRUE(managers.at(5)->IsLicensed);
    for (const char* region : {"cn", "de"})
        EXPECT_FALSE(ManagersHandler::ParseManagerSqlData(rows, Abilities, region).at(5)->IsLicensed);

    EXPECT_THROW(ManagersHandler::ParseManagerSqlData(rows, {{1, "ATTACK"}}, "kr"), FormatError);
    // The vector is const but its rows are shared, so the next parse sees this edit. It must fail
    // for "kr" too: one missing licence flag spoils the row whatever the region.
    rows[0]->IsLicensedInThailand.reset();
    EXPECT_THROW(ManagersHandler::ParseManagerSqlData(rows, Abilities, "kr"), FormatError);
    EXPECT_EQ(TakeLogs("manager data was partial"), 1);
}

TEST_F(ManagersHandlerTest, FiltersCombineAndTheListIsOrderedByLeagueClubAndId) {
    const ManagerCatalogue managers = {{1, MakeManager(20, 1, 1, "4-4-2")},
                                       {2, MakeManager(10, 9, 2, "4-3-3")},
                                       {3, MakeManager(10, 8, 1, "4-4-2")},
                                       {4, MakeManager(10, 8, 2, "4-4-2")},
                                       {5, MakeManager(10, 1, 1, "4-4-2")}};
    // With league 10 and club 1 he would head the unfiltered list, so his absence there shows that
    // unlicensed managers are dropped.
    managers.at(5)->IsLicensed = false;
    NationLeagueFilters leagues;
    leagues.NationToLeagueFilterIds[7] = {20};
    const std::vector presets = {RefOf(SQLite::Formation{.FormationId = 99, .FormationName = "4-4-2"})};

    // A manager must pass every filter that is set. Nation 7 leads through league 20 to manager 1,
    // whose ability is 1, so adding ability 2 leaves nobody. Formation 99 is matched by the name
    // its preset gives, not by its id.
    const std::pair<ManagerFilters, Ids> cases[] = {
        {{}, {3, 4, 2, 1}},
        {{.NationId = 7}, {1}},
        {{.LeagueId = 10, .AbilityId = 2}, {4, 2}},
        {{.FormationId = 99}, {3, 4, 1}},
        {{.NationId = 7, .AbilityId = 2}, {}},
    };
    for (const auto& [filters, expected] : cases)
        EXPECT_EQ(ManagersHandler::FilterManagersByFilters(leagues, managers, presets, filters), expected);
}

TEST_F(ManagersHandlerTest, AnUnlicensedManagerGoesByHisClub) {
    ServiceLocator::Register(GameConfig::Load());
    const auto& localization = ServiceLocator::Emplace<Localization>();
    const auto& club = SeededClub();
    ManagersState state;
    state.AllManagers[club.ManagerId] = MakeManager(club.LeagueId, club.TeamId, 1, "");
    EXPECT_EQ(localization.GetManagerName(club.ManagerId, state), Sandbox::World::FindManager(club.ManagerId)->Name);
    state.AllManagers[club.ManagerId]->IsLicensed = false;
    EXPECT_EQ(localization.GetManagerName(club.ManagerId, state), club.Name + " manager");
}

using ClubCreationHandlersTest = ClubTest;

TEST_F(ClubCreationHandlersTest, ABadLinkCostsOnlyItsPlayerAndEqualRatingsGoByIdDescending) {
    SignIn();
    std::vector<Ref<SQLite::PlayerLp>> rows;
    for (const int playerId : {100, 200, 300}) {
        // Copies of one card give equal ratings, so the id alone decides the order.
        rows.push_back(RefOf(*Cards().at(0)->DatabasePlayer));
        rows.back()->PlayerId = playerId;
    }
    const auto link = [](int playerId, std::optional<int> position) {
        return RefOf(SQLite::TeamPlayerLink{playerId, position, playerId, 9});
    };
    // Player 400 has no row, and neither link of 300 is usable: one has position 444, the other
    // none. Had 300 survived, he would stand before 200, as equal ratings go by the higher id.
    const auto players = ClubPlayersHandler::ParseClubPlayersData(
        {link(100, 28), link(200, 111), link(300, 444), link(400, 5), link(300, std::nullopt)}, rows,
        ServiceLocator::Get<PlayerOvrCalculator>());

    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].PlayerId, 200);
    EXPECT_GT(players[0].Ovr, 0);
    EXPECT_EQ(players[0].Ovr, players[1].Ovr);
    for (const char* message : {"players position was", "PlayerId=400", "preferred position was", "validation failed"})
        EXPECT_EQ(TakeLogs(message), 1) << message;
}

TEST_F(ClubCreationHandlersTest, MissingRatingsFailAndMissingColoursFallBackOnce) {
    const auto league = RefOf(SQLite::CreationSortTeam{1, 10});
    EXPECT_THROW(ClubInformationHandler::ParseClubInformationData(1, MakeRef<SQLite::Teams>(), league), FormatError);
    EXPECT_EQ(TakeLogs("team data was partial"), 1);

    const ColorTheme theme;
    const auto red = RefOf(SQLite::TeamFeColor{1, 255, 0, 0, 0, 0, 0, 0, 0});
    BackgroundColorHandler colors;
    EXPECT_EQ(colors.ParseTeamColorData(1, red, theme).BackgroundTeamColor.ToHex(), "FF0000");
    EXPECT_EQ(colors.ParseTeamColorData(0, red, theme).BackgroundTeamColor, theme.GroupRankTeamColor());
    EXPECT_EQ(colors.ParseTeamColorData(2, nullptr, theme).BackgroundTeamColor, Color::Black());
    // Team 2 stays black although the red row is passed this time, and the two calls together
    // leave one log entry.
    EXPECT_EQ(colors.ParseTeamColorData(2, red, theme).BackgroundTeamColor, Color::Black());
    EXPECT_EQ(TakeLogs("teamfecolor"), 1);
}

TEST(ClubTeamCreationPickerTest, NamesAreFiledUnderTheInitialsOfTheLanguage) {
    using Sections = std::vector<UI::IndexSection>;
    // Digits go under "#", and case does not split a section: alba and Ash share "A". É keeps a
    // section apart from E, and stands before it just as Évry sorts before Ezra when the accent is
    // ignored.
    EXPECT_EQ(
        UI::ArrangeByInitial({{"Zell", 1}, {"Évry", 2}, {"alba", 3}, {"1860", 4}, {"Ash", 5}, {"Ezra", 6}}, "eng"),
        (Sections{{"#", {4}}, {"A", {3, 5}}, {"É", {2}}, {"E", {6}}, {"Z", {1}}}));
    EXPECT_EQ(UI::ArrangeByInitial({{"上海", 1}, {"北京", 2}}, "chi"), (Sections{{"B", {2}}, {"S", {1}}}));

    // 서울 and 수원 begin with the same consonant, so they share the second section, sorted by name
    // and not by the order given.
    const Sections korean = UI::ArrangeByInitial({{"수원", 1}, {"광주", 2}, {"서울", 3}}, "kor");
    ASSERT_EQ(korean.size(), 2u);
    EXPECT_EQ(korean[1].Ids, (Ids{3, 1}));
}

} // namespace
} // namespace VEXO::Tests
