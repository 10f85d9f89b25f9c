/*
 * Checks the database code against the sandbox world, which says what the tables should hold. The
 * shipped database tests compare its contents as they come; the others open a writable database
 * and often bend its tables with SQL before asking the APIs again. Weekly rises live in a copy of
 * the players table: CloneDB makes it, UpdateDB writes into it and ReadSearchPlayerDatabase reads
 * it, so a test clones before it touches a week.
 */
#include "Engine/Json/Record.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/ClubTeamCreation/ClubTeamCreationSqlApi.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Boot/SelectionPreloads.h"
#include "SQLite/TeamRows.h"
#include "Server/PlayerRecords.h"
#include "sandbox/World/Football.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestDatabase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

namespace World = Sandbox::World;
using testing::ElementsAre;

constexpr std::int64_t Striker = 300'176'580;
constexpr std::int64_t Winger = 300'158'023;

// Collects one column in row order, so a test can compare order and content at once. The optional
// lets plain and optional members through the same code, and value() throws on a null cell, so a
// missing number fails the test.
template <class Row, class Member>
std::vector<std::int64_t> Column(const Rows<Row>& rows, Member Row::* member) {
    std::vector<std::int64_t> values;
    for (const auto& row : rows)
        values.push_back(std::optional<std::int64_t>((*row).*member).value());
    return values;
}

class SqlApiTest : public Tests::EngineTest {
protected:
    void Execute(Sql statement) { Await(_database.ExecuteAsync(std::move(statement))); }
    void Clone() { Await(_players->CloneDB(_database.InMemoryDBPath())); }
    // Reads the card with the week's rise applied, so tests call it after Clone. First() is taken
    // without a size check: the card has to exist.
    Ref<SQLite::PlayerLp> Weekly(std::int64_t spid) {
        return Await(_players->ReadSearchPlayerDatabase(spid, true)).First();
    }

    // Members are initialised in this order, so the writable database is open before the APIs are
    // injected.
    Core::Database::IDatabaseProvider& _database = Tests::OpenTestDatabase(Tests::DatabaseAccess::Writable);
    Core::Inject<PlayersSqlApi> _players;
    Core::Inject<TeamSqlApi> _teams;
    Core::Inject<ClubTeamCreationSqlApi> _creation;
};

class ShippedDatabaseTest : public Tests::EngineTest {};

TEST_F(ShippedDatabaseTest, HoldsTheVeryCardsThatTheServerKnows) {
    Core::Database::KeyedDatabaseProvider provider;
    Await(provider.Initialize());
    provider.Connect();
    const auto rows =
        Await(provider.GetObjectsByQuery<SQLite::Player>("SELECT spid, overallrating, vision FROM players"));

    // Sizes come first: the loop starts from the rows, so by itself it would not notice a card
    // that the table lacks.
    ASSERT_EQ(rows.size(), World::Cards().size());
    for (const auto& row : rows) {
        const World::Card& card = World::GetCard(row->SpId);
        ASSERT_EQ(row->OverallRating, card.Overall);
        ASSERT_EQ(row->Vision, card.Attributes[World::Vision]);
    }
}

TEST_F(ShippedDatabaseTest, GivesEveryManagerAndFormationWhole) {
    auto& provider = Tests::OpenTestDatabase();
    const Core::Inject<TeamSqlApi> teams;
    Await(Core::Inject<PlayersSqlApi>()->CloneDB(provider.InMemoryDBPath()));

    const auto managers = Await(teams->GetManagers());
    ASSERT_EQ(managers.size(), World::Managers().size());
    ASSERT_FALSE(managers.empty());
    EXPECT_EQ(managers.size(), Await(teams->GetTeams()).size());
    for (const auto& manager : managers)
        ASSERT_TRUE(manager->IsValid());
    const auto presets = Await(teams->GetPresetFormations());
    for (std::size_t index = 0; const World::Formation& expected : World::PresetFormations()) {
        EXPECT_EQ(presets.at(index)->FormationName, expected.Name);
        EXPECT_EQ(presets.at(index++)->OffsetX().back(), expected.Slots.back().X);
    }
    EXPECT_TRUE(Await(teams->GetTeamFormation(World::DefaultTeamId)));
}

TEST_F(ShippedDatabaseTest, EveryKitIsReadWholeInItsTeamsColours) {
    auto& provider = Tests::OpenTestDatabase();
    const auto kits = Await(provider.GetObjectsByQuery<SQLite::TeamKits>("SELECT * FROM teamkits"));
    std::size_t expected = 0;
    for (const World::Team& team : World::Teams())
        expected += team.Kits.size();
    ASSERT_EQ(kits.size(), expected);

    const std::size_t columns = SQLite::TeamKits::Keys().Fields().size();
    ASSERT_EQ(columns, 58u);
    for (const auto& kit : kits) {
        // Absent members are left out of the JSON form.
        ASSERT_EQ(ToJson(*kit).Size(), columns) << "a column is missing";
        const World::Team& team = World::GetTeam(kit->TeamTechId.value());
        const World::Kit& drawn = team.Kits.at(kit->TeamKitTypeTechId.value());
        // Colours are packed as 0xRRGGBB: for 0x1A2B3C the shift by 16 leaves 0x1A, 26, the red
        // part, and the mask 0xFF leaves 0x3C, 60, the blue part.
        EXPECT_EQ(kit->TeamColorPrimR, static_cast<int>(drawn.Shirt >> 16));
        EXPECT_EQ(kit->TeamColorTertB, static_cast<int>(drawn.Trim & 0xFF));
    }
}

TEST_F(SqlApiTest, AWeekRaisesTheBaseAbilitiesAndNeverAccumulates) {
    // Card 5 does not exist and is left out of the answer without an error, hence one row for two
    // ids.
    const auto base = Await(_players->ReadPlayersFromDatabase({Striker, 5}, false));
    ASSERT_EQ(base.size(), 1u);
    EXPECT_FALSE(base.First()->CurrWeekLp);
    Clone();
    EXPECT_EQ(Weekly(Striker)->CurrWeekLp, 0);
    EXPECT_THROW(Clone(), Core::Database::SqliteError);

    EXPECT_EQ(Await(_players->UpdateDB({})), 0);
    // Keys that name no card change nothing: an unknown number, a known one with a leading zero,
    // and an expression that would hold for any row if it became part of the SQL.
    EXPECT_EQ(Await(_players->UpdateDB({{"5", {1, 1}}, {"0300176580", {1, 1}}, {"1 OR 1", {1, 1}}})), 0);
    // Winger's entry is stored, as the -4 below shows, but its rise is 0, so the result counts
    // Striker alone.
    EXPECT_EQ(Await(_players->UpdateDB({{"300176580", {2, 2}}, {"300158023", {0, -4}}})), 1);
    EXPECT_EQ(Weekly(Winger)->LpWeekDiff, -4);
    // Winger's entry holds one value where two are expected. It is not counted, and it leaves 0
    // and 0 in place of the earlier difference of -4.
    EXPECT_EQ(Await(_players->UpdateDB({{"300158023", {7}}, {"300176580", {3, 1}}})), 1);

    const auto striker = Weekly(Striker);
    // The base plus 3, not plus 5: the new rise replaces the earlier 2 and is added to the base
    // ability, not to the raised one.
    EXPECT_EQ(striker->Acceleration, *base.First()->Acceleration + 3);
    EXPECT_EQ(striker->OverallRating, *base.First()->OverallRating + 3);
    EXPECT_EQ(std::pair(*striker->CurrWeekLp, *striker->LpWeekDiff), std::pair(3, 1));
    EXPECT_EQ(std::pair(*Weekly(Winger)->CurrWeekLp, *Weekly(Winger)->LpWeekDiff), std::pair(0, 0));
    const auto inForm = Await(_players->ReadWeeklyForms());
    ASSERT_EQ(inForm.size(), 1u);
    EXPECT_EQ(inForm.First()->SpId, Striker);
}

TEST_F(SqlApiTest, TheCopyHoldsEveryRowWithItsAbilitiesRaisedByTheLatestWeekHoweverOftenWritten) {
    // Rows of the copy that differ from the players table in anything but the week's rise.
    std::string differs = "SELECT count(*) FROM liveperformance.players_lp lp JOIN players base USING (spid) "
                          "WHERE NOT (lp.salary IS base.salary AND lp.playerid IS base.playerid";
    for (const char* column : PlayerConstants::LivePerformanceAttrs)
        differs += fmt::format(" AND lp.{0} IS base.{0} + lp.currweeklp", column);
    differs += ")";
    const auto count = [&](const std::string& query) {
        return Await(_database.Evaluate<std::int64_t>([query](Core::Database::Connection& connection) {
            auto statement = connection.Prepare(query);
            statement.Step();
            return statement.IntegerCell(0);
        }));
    };
    std::vector<std::string> spids;
    for (std::size_t index = 0; index < 60; ++index)
        spids.push_back(std::to_string(World::Cards().at(index * 7).Spid));
    Clone();
    EXPECT_EQ(count("SELECT count(*) FROM players_lp"), count("SELECT count(*) FROM players"));
    EXPECT_EQ(count(differs), 0) << "the copy before any week";
    // Each week writes a part of the rows, some of them written before, some for the first time.
    struct Week {
        std::size_t Every;
        std::int64_t Rise;
    };
    for (const auto [every, rise] : {Week{2, 3}, Week{3, -2}, Week{5, 4}, Week{2, 1}}) {
        PlayersSqlApi::WeeklyTable table;
        for (std::size_t index = 0; index < spids.size(); index += every)
            table[spids[index]] = {rise, rise};
        EXPECT_GT(Await(_players->UpdateDB(table)), 0);
        EXPECT_EQ(count(differs), 0) << "after a week of " << rise << " on every " << every << "th row";
        // Index 0 belongs to each week whatever its step, so the first card carries the latest
        // rise.
        EXPECT_EQ(Weekly(std::stoll(spids[0]))->CurrWeekLp, rise);
    }
    // A row left out of a later week keeps its earlier rise. Of the indexes 0 to 59, 16 are
    // divisible by neither 2, 3 nor 5, which leaves 60 - 16 = 44 rows written at least once.
    EXPECT_EQ(count("SELECT count(*) FROM players_lp WHERE currweeklp != 0"), 44) << "the rows of the four weeks";
}

TEST_F(SqlApiTest, TheCopyIsIndexedByPersonOnlyWhenAskedAndASearchFindsTheSameEitherWay) {
    const auto isIndexed = [&] {
        return Await(_database.Evaluate<bool>([](Core::Database::Connection& connection) {
            auto statement =
                connection.Prepare("SELECT 1 FROM liveperformance.sqlite_master WHERE name = 'players_lp_by_playerid'");
            return statement.Step();
        }));
    };
    Core::ServiceLocator::Emplace<Localization>();
    // Keeps the suggestions in the order given, so the comparison below also fails when the index
    // changes that order.
    const auto suggested = [&] {
        std::vector<std::pair<std::string, int>> names;
        for (const auto& entry : Await(Core::ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries(
                 "a", {}, /*useLivePerformance=*/true)))
            names.emplace_back(entry.Name, entry.Ovr);
        return names;
    };
    Clone();
    EXPECT_FALSE(isIndexed());
    // A search may come before the index: it reads every row of the copy instead.
    const auto beforeIndex = suggested();
    EXPECT_FALSE(beforeIndex.empty());
    Await(_players->IndexByPlayer());
    Await(_players->IndexByPlayer());
    EXPECT_TRUE(isIndexed());
    EXPECT_EQ(suggested(), beforeIndex);
}

TEST_F(SqlApiTest, AFailedCopyOrWeekLeavesNothingBehind) {
    Execute("ALTER TABLE players RENAME TO hidden");
    EXPECT_THROW(Clone(), InvalidOperationError);
    Execute("CREATE TABLE players AS SELECT * FROM hidden WHERE spid > 300000000");
    // Had the failed attempt left a copy behind, this call would throw as a second Clone does.
    Clone();

    // Refuses a rise of 9 and no other, so an update can fail on one row while its other rows are
    // acceptable.
    Execute("CREATE TRIGGER liveperformance.jam BEFORE UPDATE ON players_lp WHEN new.currweeklp = 9 "
            "BEGIN SELECT RAISE(ABORT, 'jammed'); END");
    EXPECT_THROW(Await(_players->UpdateDB({{"300176580", {2, 2}}, {"300158023", {9, 9}}})),
                 Core::Database::SqliteError);
    // Striker's entry was fine by itself, yet its 2 is gone: a failed week is taken back whole.
    EXPECT_EQ(Weekly(Striker)->CurrWeekLp, 0);
    EXPECT_EQ(Await(_players->UpdateDB({{"300176580", {2, 2}}})), 1);
}

TEST_F(SqlApiTest, CareersComeLatestFirstAndOnlyWhereTheRegionUsesThem) {
    // Three or more spells make the order visible, and a person still playing has a current club
    // to check. The world has to contain one, as the result is dereferenced straight away.
    const World::Person& veteran = *std::ranges::find_if(World::People(), [](const World::Person& person) {
        return person.Career.size() > 2 && !person.IsRetired && person.PersonId != 176'580;
    });
    Execute("UPDATE player_history_use SET playerid_kr = NULL WHERE playerid_kr = 176580");

    const auto spells = Await(_players->ReadPlayerClubHistoryDatabase(veteran.PersonId));
    ASSERT_EQ(spells.size(), veteran.Career.size());
    EXPECT_EQ(spells.front()->TeamId, veteran.TeamId);
    // The world lists a career from the earliest spell and the API from the latest, so the last
    // row matches Career.front().
    EXPECT_EQ(spells.back()->JoinedYear, veteran.Career.front().JoinedYear);
    EXPECT_TRUE(Await(_players->ReadPlayerClubHistoryDatabase(176'580)).empty());

    const auto histories = Await(_players->ReadPlayerClubHistories({176'580, veteran.PersonId}));
    EXPECT_TRUE(histories.at(176'580).empty());
    EXPECT_EQ(histories.at(veteran.PersonId).at(0)->EndYear, 0);

    EXPECT_EQ(Await(_players->ReadPlayerClubTeamLeagueHistory(veteran.PersonId, "26")).at(0)->Clubteamid,
              veteran.TeamId);
    EXPECT_TRUE(Await(_players->ReadPlayerClubTeamLeagueHistory(veteran.PersonId, "26 --")).empty());
}

TEST_F(SqlApiTest, FilterListsFollowTheSortTablesAndTheRegionsBlacklist) {
    using SQLite::FilterTeam, SQLite::League;
    Execute("DELETE FROM creation_sortleague WHERE leagueid = 13");
    Execute("UPDATE blacklist_league SET blacklistkr = 1 WHERE leagueid = 15");
    Execute("UPDATE blacklist_league SET blacklisten = 1 WHERE leagueid = 16");
    Execute("UPDATE blacklist_club SET blacklistkr = 1 WHERE teamid = 101");

    // Without a sort entry league 13 is still listed, but after 14.
    EXPECT_THAT(Column(Await(_teams->GetManagerSelectionLeagueFilterIds(1)), &League::LeagueId), ElementsAre(14, 13));
    // Nation 2 keeps league 16, because its mark stands in blacklisten and the region of these
    // tests goes by blacklistkr.
    EXPECT_THAT(Column(Await(_teams->GetManagerSelectionLeagueFilterIds(2)), &League::LeagueId), ElementsAre(16));
    EXPECT_EQ(Await(_teams->GetDesignatedPlayerPackLeagueFilterIds()).size(), World::Leagues().size() - 1);
    EXPECT_THAT(Column(Await(_teams->GetCrestsJerseysSelectionLeagueFilterIds(75)), &League::LeagueId),
                ElementsAre(78, 2028));
    EXPECT_EQ(Await(_teams->GetDesignatedPlayerPackNationFilterIds()).size() + 1,
              Await(_teams->GetCrestsJerseysSelectionNationFilterIds()).size());

    std::vector<std::int64_t> ranking = World::FindLeague(13)->TeamIds;
    std::erase(ranking, 101);
    EXPECT_EQ(Column(Await(_teams->GetDesignatedPlayerPackTeamFilterIds(13)), &FilterTeam::TeamId), ranking);
    EXPECT_EQ(Await(_teams->ReadTeamsFromDatabase(AnyId, AnyId)).size(), World::Teams().size());
    EXPECT_EQ(Await(_teams->ReadTeamsFromDatabase(1, AnyId)).size(), 34u);
    // League 13 was listed under nation 1 above, so 18 teams for nation 2 show that a given league
    // decides and the nation is not combined with it.
    EXPECT_EQ(Await(_teams->ReadTeamsFromDatabase(2, 13)).size(), 18u);

    EXPECT_EQ(DatabaseLocalization(GameConfig{.Region = "sg"}).GetBlacklistColumnName(), "blacklisten");
    EXPECT_THROW(DatabaseLocalization(GameConfig{.Region = "kr = 1 --"}).GetLicenseColumnName(), ArgumentError);
}

TEST_F(SqlApiTest, TheManagersLoadWithTheirAbilitiesAndAnAbilityIdGivenTwiceFailsTheLoading) {
    const auto preloaded = Await(PreloadManagersStoreData());
    EXPECT_EQ(preloaded.Managers.size(), World::Managers().size());
    EXPECT_FALSE(preloaded.AbilityIdToLocalizationKey.empty());

    // CREATE TABLE AS copies columns and rows but no keys, so the new table accepts a second row
    // with an ability id already there.
    Execute("ALTER TABLE managerability RENAME TO abilities");
    Execute("CREATE TABLE managerability AS SELECT * FROM abilities");
    Execute("INSERT INTO managerability (abilityid, abilityeffect) SELECT abilityid, 'OTHER' FROM abilities LIMIT 1");
    EXPECT_THROW(Await(PreloadManagersStoreData()), FormatError);
}

TEST_F(SqlApiTest, FormationsAreNamedByTheirPositionsAndAnIncompleteOneIsAnError) {
    // Gives each formation a wrong stored name and takes one position from formation 2. The names
    // expected below can then come from the positions alone.
    Execute("UPDATE formations SET formationname = 'stale', offset7y = iif(formationid = 2, NULL, offset7y)");
    EXPECT_EQ(Await(_teams->GetFormationName(3)), "4-2-3-1");
    EXPECT_EQ(Await(_teams->GetFormationName(999)), "");
    EXPECT_EQ(Await(_teams->GetManagerTeamFormations({1, 999})).at(0)->FormationName, "4-4-2");
    EXPECT_THROW(Await(_teams->GetFormationName(2)), FormatError);

    ManagerCatalogue managers{{7, MakeRef<Manager>()}, {8, MakeRef<Manager>()}};
    // Manager 7 has an unknown formation and 8 the same one twice, so naming has to fill each
    // slot, not each distinct id once.
    for (const auto& [id, formations] : {std::pair(7, std::array{3, 1, 999}), std::pair(8, std::array{1, 1, 3})}) {
        for (std::size_t slot = 0; slot < formations.size(); ++slot)
            managers.at(id)->Formations[slot].FormationId = formations[slot];
    }
    Await(ManagersHandler::NameFormations(managers));
    const auto names = [&](std::int64_t id) {
        std::vector<std::string> found;
        for (const auto& slot : managers.at(id)->Formations)
            found.push_back(slot.FormationName);
        return found;
    };
    EXPECT_THAT(names(7), ElementsAre("4-2-3-1", "4-4-2", ""));
    EXPECT_THAT(names(8), ElementsAre("4-4-2", "4-4-2", "4-2-3-1"));

    EXPECT_EQ(Await(_teams->GetManagerIdByTeam(101)), World::GetTeam(101).ManagerId);
    EXPECT_EQ(Await(_teams->GetManagerIdByTeam(7)), 99'999);
}

TEST_F(SqlApiTest, TheTwentyLatestTacticsAreKeptEvenWhenNull) {
    EXPECT_FALSE(_teams->GetTeamTactic(-1).GetResult());
    const auto first = Await(_teams->GetTeamTactic(101));
    EXPECT_EQ(first->DefensiveDepth, World::GetTeam(101).Tactic.DefensiveDepth);
    // Teams 1 to 19 have no tactic. With team 101 they make 20 kept answers, as many as fit.
    for (int unknownTeam = 1; unknownTeam < 20; ++unknownTeam)
        EXPECT_FALSE(Await(_teams->GetTeamTactic(unknownTeam)));
    EXPECT_EQ(_teams->GetTeamTactic(101).GetResult(), first);

    // One answer more pushes out the one loaded longest ago. That is 101, although it was read
    // just now; team 1 stays, and its empty answer is ready without a new query.
    Await(_teams->GetTeamTactic(102));
    EXPECT_TRUE(_teams->GetTeamTactic(1).IsCompleted());
    EXPECT_NE(Await(_teams->GetTeamTactic(101)), first);
}

TEST_F(SqlApiTest, EveryTeamGetsATheme) {
    // Colour parts are limited to the range 0 to 1 and rounded to steps of 1/255: 2 becomes 1, -1
    // becomes 0, and 0.5 * 255 = 127.5 rounds to 128.
    const TeamTheme fantasy = _teams->GetTeamTheme(0, {{2, .5f, -1}, Color::White(), true, true}).GetResult();
    EXPECT_EQ(fantasy, (TeamTheme{{1, 128 / 255.0f, 0}, Color::White(), true, true}));
    EXPECT_EQ(Await(_teams->GetTeamTheme(101, {})).BackgroundColor.B,
              (World::GetTeam(101).Kits[0].Shirt & 0xFF) / 255.0f);
    // For an unknown team the theme passed in is not used: the result is the default one, and a
    // log line.
    EXPECT_EQ(Await(_teams->GetTeamTheme(7, fantasy)), TeamTheme{});
    EXPECT_EQ(TakeLogs("No team theme for teamId:7"), 1);
}

TEST_F(SqlApiTest, ClubCreationReachesATeamThroughEveryNationAndLeague) {
    using Team = SQLite::TeamsJoinCreationSortTeam;
    std::size_t teamCount = 0;
    for (const auto& nation : Await(_creation->ReadNationsFromDatabase())) {
        EXPECT_NE(nation->NationId, World::InternationalNationId);
        for (const auto& league : Await(_creation->ReadLeaguesFromDatabase(*nation->NationId))) {
            for (const auto& team : Await(_creation->ReadTeamsFromDatabase(*league->LeagueId))) {
                ASSERT_TRUE(World::GetTeam(team->TeamId.value()).IsClub()) << team->TeamId.value();
                ++teamCount;
            }
        }
    }
    EXPECT_EQ(teamCount, std::ranges::count_if(World::Teams(), &World::Team::IsClub));
    // Every league is listed where no nation is chosen, yet one of national teams or exhibition sides lists no team.
    for (const std::int64_t leagueId : {World::InternationalLeagueId, World::SpecialLeagueId})
        EXPECT_TRUE(Await(_creation->ReadTeamsFromDatabase(leagueId)).empty()) << leagueId;
    // AnyId lists the recommended teams instead of a league's, best rating first; equal ratings
    // may stand in either order.
    const auto recommended = Column(Await(_creation->ReadTeamsFromDatabase(AnyId)), &Team::OverallRating);
    EXPECT_EQ(std::ssize(recommended), std::ranges::count_if(World::Teams(), &World::Team::IsRecommended));
    EXPECT_TRUE(std::ranges::is_sorted(recommended, std::greater()));

    const World::Team& club = World::GetTeam(101);
    // Two squad members are ruled out by different means: the first by the licence column in the
    // table, the second by the list handed in.
    Execute({"UPDATE players SET licensekr = 0 WHERE spid = ?", {club.Squad[0].Spid}});
    Server::BlockedPlayerInfo blocked;
    blocked.LicenseOff = RefOf(Server::LicenseOff{{club.Squad[1].Spid}});
    // The last argument switches the filter: with true both drop out, with false the whole squad
    // comes back.
    EXPECT_EQ(Await(_creation->ReadTeamPlayerLinks(101, blocked, true)).size(), club.Squad.size() - 2);
    EXPECT_EQ(Await(_creation->ReadTeamPlayerLinks(101, blocked, false)).size(), club.Squad.size());

    Execute("DELETE FROM creation_sortteam WHERE teamid = 101");
    const auto info = Await(_creation->GetTeamInfo(101));
    EXPECT_EQ(info.Ratings->AttackRating, club.Attack);
    EXPECT_FALSE(info.League);
    EXPECT_FALSE(Await(_creation->GetTeamColors(7)));

    // A nation's leagues come in the order of the sort table, not of their numbers.
    const auto leaguesOf = [&](std::int64_t nation) {
        return Column(Await(_creation->ReadLeaguesFromDatabase(nation)), &SQLite::League::LeagueId);
    };
    EXPECT_THAT(leaguesOf(1), ElementsAre(13, 14));
    // Swaps the two places: 3 - 1 = 2 and 3 - 2 = 1.
    Execute("UPDATE creation_sortleague SET leaguesortid = 3 - leaguesortid WHERE nationid = 1");
    EXPECT_THAT(leaguesOf(1), ElementsAre(14, 13));
}

} // namespace
} // namespace VEXO::Game
