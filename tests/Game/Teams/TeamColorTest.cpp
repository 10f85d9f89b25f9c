/*
 * Follows team colours from a table of conditions to the boosts that players carry. Rows are
 * parsed into filters that can test a card or render SQL; the filters give the colours open to
 * each card, and a simulation then counts the starters and picks what each of them carries. The
 * fixture holds the table, the filter results and the catch-all clubs, because later steps read
 * what earlier ones left there. A row added to the table takes effect once the boosting has been
 * initialized from it.
 */
#include "Core/Utils/DateTimeUtils.h"
#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/HandMadeSquad.h"

#include <fmt/format.h>

#include <regex>

namespace VEXO::Game {
namespace {

using Core::DateTimeUtils::ConvertDate2Int;
using Core::DateTimeUtils::ParseSimpleDateString;

/// The statement with each parameter written in place of its mark, once its text is known to hold no number of the
/// condition's own: the only digits in it are those of column names and of our own divisor.
std::string Inline(const Core::Database::Sql& sql) {
    // Names are matched together with their digits, so preferredposition1 leaves none behind. Any
    // digit that remains is a value written into the text instead of being passed as a parameter.
    const std::string text = std::regex_replace(sql.Text, std::regex("[a-z_][a-z0-9_]*|/ 1000000"), "#");
    EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << sql.Text;

    std::string inlined;
    std::size_t next = 0;
    for (const char character : sql.Text) {
        if (character != '?') {
            inlined += character;
            continue;
        }
        // A count that does not fit gives a string that cannot equal the expected SQL, so the test
        // fails with a readable message and nothing is read past the end.
        if (next == sql.Parameters.size())
            return sql.Text + " lacks a parameter";
        inlined += std::to_string(std::get<std::int64_t>(sql.Parameters[next++]));
    }
    return next == sql.Parameters.size() ? inlined : sql.Text + " has parameters to spare";
}

struct TeamColorTest : Tests::EngineTest, Tests::HandMadeSquad {
    TeamColorTest() {
        Core::ServiceLocator::Emplace<PlayerOvrCalculator>(Calculator);
        // These two have empty conditions, which the parser refuses for an ordinary colour; they
        // serve as catch-alls instead. The first reaches level 1 with three players and level 2
        // with eight.
        AddColor(90000000, "affiliation", "{}", {3, 8}, "ALL", "ovr");
        AddColor(91000000, "affiliation", "{}", {3}, "ALL", "stamina");
    }

    /// Its boost is as large as the level.
    Server::StaticTEAMCOLORBOOSTS& AddColor(int id, const char* category, const char* conditions,
                                            const std::vector<int>& minimums = {1}, const char* position = "ALL",
                                            const char* type = "ovr") {
        Server::StaticTEAMCOLORBOOSTS row{
            .Id = id, .Category = category, .Conditions = Json::Parse(conditions), .LevelCount = std::ssize(minimums)};
        // Levels count from 1 and are stored under text keys, so minimums {3, 8} become "1": 3 and
        // "2": 8, with boosts of 1 and 2.
        for (int level = 1; level <= std::ssize(minimums); ++level) {
            row.MinNums[std::to_string(level)] = minimums[level - 1];
            row.Boosts[std::to_string(level)] = {RefOf(Server::StaticTEAMCOLORBOOSTS_Boost{position, type, level})};
        }
        // An id used again replaces the earlier row. The reference returned points at the row in
        // the table, so a caller can still set an end date on it, as long as that happens before
        // the table is read.
        return *((*table)[std::to_string(id)] = RefOf(row));
    }

    // The filter gets its own copy of the row, so the next call, which reuses id 1, does not
    // change a filter made before.
    TeamColorFilter Parse(const char* conditions) {
        ParsedConditionFactory factory(CraftRewards);
        return {RefOf(AddColor(1, "feature", conditions)), factory};
    }

    // Both ends are included.
    void SetClub(int first, int last, int club) {
        for (int number = first; number <= last; ++number)
            Players[number]->DatabasePlayer->ClubTeamId = club;
    }

    /// For each card that carries colours: "card:colour/level,...".
    std::string Simulate() {
        // Clears what an earlier call read, since tests add colours between two simulations. The
        // steps depend on each other: the filtering needs the parsed table, and the simulation
        // needs the filtering's result as well as the clubs with a colour of their own.
        boosting.UnInitialize();
        const auto handMade = Await(boosting.Initialize(table, CraftRewards));
        unlockable = Await(boosting.FilterTeamColorsByPlayers(Players, Squad, {}));
        TeamColorBoostingCalculator simulator;
        simulator.Initialize(table);
        simulation = simulator.SimulateTeamColorBoosting(catchAll, unlockable, handMade, Squad, Players);

        std::string text;
        for (const auto& player : Players) {
            for (const auto& [id, level] : simulation->FulfilledColorBoosts.ValueOr(player->ServerPlayerId()))
                text += fmt::format("{}:{}/{} ", player->ServerPlayerId(), id, level);
        }
        return text;
    }

    Ref<TeamColorTable> table = MakeRef<TeamColorTable>();
    TeamColorBoosting boosting;
    UnlockableTeamColors unlockable;
    CatchAllAssignment catchAll;
    Ref<SimulatedTeamColorBoostData> simulation;
};

TEST_F(TeamColorTest, EveryConditionTestsACardAndRendersItsSql) {
    PlayerExpanded& player = *Players[9];
    player.ServerPlayer->Grade = 1;
    player.ClubHistory = {RefOf(SQLite::ClubHistory{.TeamId = 241})};
    SQLite::PlayerLp& row = *player.DatabasePlayer;
    row.PreferredPosition2 = 14;
    row.BodyTypeCode = 11;
    // With the limit "$lt": 20 this is the first salary that fails, just as a rating of 73 passes
    // "$gte" and fails "$gt".
    row.SkillMoves = 2;
    row.Salary = 20;
    // The last day of 1999, so a year has to be compared as the whole span up to 1 January 2000:
    // "$lte": 1999 becomes a date before that day, and "$gt": 1999 a date from that day on.
    row.Birthdate = ConvertDate2Int(1999, 12, 31);
    const int y1999 = ConvertDate2Int(1999, 1, 1);
    const int y2000 = ConvertDate2Int(2000, 1, 1);
    const auto preferring = [](const char* list) {
        return fmt::format("preferredposition1 IN ({0}) OR preferredposition2 IN ({0}) OR preferredposition3 IN ({0})",
                           list);
    };

    // The SQL strings leave out the outer brackets, so ") AND (" inside one marks two conditions.
    // Limits on ratings and attributes are 3 lower in the SQL than on the card: 73 becomes 70 and
    // 71 becomes 68. Grade is tested on the card but does not appear in the SQL at all. A list
    // means membership even under "$gte", and an empty list matches nobody. The class is the card
    // id divided by 1000000, so 300000009 belongs to class 300.
    const struct {
        const char* Conditions;
        bool IsMet;
        std::string Sql;
    } cases[] = {
        {R"({"nationid": 109, "ovr": {"$gte": 73}})", true, "nationality = 109) AND (overallrating >= 70"},
        {R"({"ovr": {"$gt": 73, "$lte": 90}})", false, "overallrating > 70"},
        {R"({"nationid": {"$in": [109]}, "grade": 1})", true, "nationality IN (109)"},
        {R"({"nationid": {"$gte": [14, 18]}})", false, "nationality IN (14, 18)"},
        {R"({"nationid": {"$in": []}})", false, "nationality IN ()"},
        {R"({"pids": {"$in": [1, 9]}})", true, "spid IN (1, 9) OR playerid IN (1, 9)"},
        {R"({"pid": 300000009})", true, "spid = 300000009 OR playerid = 300000009"},
        {R"({"spid": 9})", false, "spid = 9"},
        {R"({"teamid": 241})", true, "nationalteamid = 241 OR clubteamid = 241 OR teamid = 241"},
        {R"({"class": 300, "salary": {"$lt": 20}})", false, "spid / 1000000 = 300) AND (salary < 20"},
        {R"({"skillmoves": 3})", true, "skillmoves = 3"},
        {R"({"skillmoves": {"$eq": 4}})", true, "skillmoves = 4"},
        {R"({"finishing": {"$gte": 71}})", false, "finishing >= 68"},
        {R"({"bodyshape": {"$in": [3, 1]}})", true, "bodytypecode_9 IN (1, 4, 7, 3, 6, 9)"},
        {R"({"preferredposition": 222})", true, preferring("10, 11, 12, 13, 14, 15, 16, 17, 18")},
        {R"({"preferredposition": {"$in": [333, 14]}})", false, preferring("14, 2, 3, 4, 5, 6, 7, 8")},
        {R"({"birthdate": 1999})", true, fmt::format("birthdate >= {} AND birthdate < {}", y1999, y2000)},
        {R"({"birthdate": {"$lte": 1999}})", true, fmt::format("birthdate < {}", y2000)},
        {R"({"birthdate": {"$gt": 1999}})", false, fmt::format("birthdate >= {}", y2000)},
    };
    for (const auto& [conditions, isMet, sql] : cases) {
        const TeamColorFilter filter = Parse(conditions);
        EXPECT_EQ(filter.CheckIfPlayerFulfilsTheCondition(player, {*Squad, Calculator}), isMet) << conditions;
        EXPECT_EQ(Inline(filter.GetSqlQueryForConditions()), " AND (" + sql + ")");
    }

    // Only known condition names and whole numbers get through, so text from the table cannot end
    // up in the SQL. Even overallrating is refused: it is the column's name, while the condition
    // is called ovr.
    for (const char* unreadable : {"{}", R"({"salary": "1 OR 1"})", R"({"salary": {"$ne": 1}})",
                                   R"({"overallrating": 1})", R"({"1); --": 1})", R"({"salary": {"$in": ["x"]}})"})
        EXPECT_THROW(Parse(unreadable), FormatError) << unreadable;
}

TEST_F(TeamColorTest, ABadRowIsSkippedAndAnEndedColorDoesNotCount) {
    AddColor(1, "feature", R"({"teamid": 241, "shoesize": 44})");
    // Hour 24 of 31 May is midnight at the start of 1 June. The colour therefore still counts at
    // 23:59 and has ended at 00:00.
    AddColor(2, "feature", R"({"class": 300})").EndDate = "202405312400";
    AddColor(3, "affiliation", R"({"teamid": 10})");
    const auto filter = [&](const char* time) {
        return boosting.FilterTeamColorsByPlayers(Players, Squad, {}, ParseSimpleDateString(time));
    };

    // Asked before the table has been read, this has to wait for Initialize and then answer from
    // the finished filters.
    const auto askedEarly = filter("202405312359");
    Step();
    const auto handMade = Await(boosting.Initialize(table, CraftRewards));
    EXPECT_EQ(TakeLogs("The team color 1 is left out"), 1);
    EXPECT_EQ(handMade.at(TeamColorCatchAllConditions::ClubId), std::set<std::int64_t>{10})
        << "a club of a colour that is left out still gets the catch-all";
    EXPECT_EQ(Await(askedEarly).at("p3"), std::vector<std::int64_t>{2});
    EXPECT_TRUE(Await(filter("202406010000")).at("p3").empty());
    EXPECT_FALSE(boosting.AllParsedTeamColorBoosts().at(2)->IsTimeLimit(ParseSimpleDateString("202406010000")));
}

TEST_F(TeamColorTest, AClubColorIsFoundThroughTheCurrentClubOrAnEarlierOne) {
    AddColor(1, "feature", R"({"teamid": 10})");
    AddColor(2, "feature", R"({"teamid": {"$in": [5, 241]}, "grade": 1})");
    AddColor(3, "feature", R"({"teamid": {"$gte": 500}})");
    AddColor(4, "feature", R"({"class": 300})");
    Players[3]->DatabasePlayer->ClubTeamId = 10;
    Players[3]->ServerPlayer->Grade = 1;
    // Club 10 is both his current and an earlier club, yet colour 1 must be listed once. Colour 2
    // is reached only through the earlier club 241, together with his grade of 1.
    Players[3]->ClubHistory = {RefOf(SQLite::ClubHistory{.TeamId = 241}), RefOf(SQLite::ClubHistory{.TeamId = 10})};
    Players[4]->DatabasePlayer->ClubTeamId = 600;
    Players[5]->DatabasePlayer->ClubTeamId = 5;
    Players[5]->ServerPlayer->Grade = 2;
    Await(boosting.Initialize(table, CraftRewards));
    const auto found = Await(boosting.FilterTeamColorsByPlayers(Players, Squad, {}));

    const auto colours = [&](const char* card) {
        std::vector<std::int64_t> ids = found.at(card);
        // The catch-all colours have ids from 90000000 up and are not what this test is about.
        std::erase_if(ids, [](std::int64_t id) { return id >= 90000000; });
        return ids;
    };
    EXPECT_EQ(colours("p3"), (std::vector<std::int64_t>{1, 2, 4}));
    EXPECT_EQ(colours("p4"), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(colours("p5"), (std::vector<std::int64_t>{4})) << "the club passes, the grade does not";
}

// A filtering that remembers the last one tests only the cards that may have other colours now, and finds what a
// filtering from nothing finds.
TEST_F(TeamColorTest, AFilteringTestsOnlyTheCardsThatMayHaveChanged) {
    AddColor(1, "feature", R"({"ovr": {"$gte": 72}})");
    AddColor(2, "feature", R"({"class": 300})").EndDate = "202405312400";
    Await(boosting.Initialize(table, CraftRewards));
    const auto remembered = MakeRef<TeamColorBoosting::Remembered>();
    // A fixed date before colour 2 ends keeps the result independent of the day the test runs.
    const auto before = ParseSimpleDateString("202405010000");
    // The number of cards tested, and whether the colours are those of a filtering from nothing.
    const auto filter = [&](const PlayerList& cards, const Ref<TeamSquadData>& squad, DateTime at = {}) {
        const auto date = at == DateTime() ? before : at;
        const auto found = Await(boosting.FilterTeamColorsByPlayers(cards, squad, {}, date, remembered));
        // This run is not given the memory, so it tests from nothing and leaves the count of the
        // remembered run as it was.
        const auto fresh = Await(boosting.FilterTeamColorsByPlayers(cards, squad, {}, date));
        EXPECT_EQ(found, fresh);
        return std::pair(remembered->Tested(), found);
    };

    EXPECT_EQ(filter(Players, Squad).first, Players.size());
    EXPECT_EQ(filter(Players, Squad).first, 0u);

    // The week's form builds one card again, and lifts him over the rating.
    PlayerList formed = Players;
    formed[5] = Players[5]->CloneWithUpdatedServerPlayer();
    // The row is copied before it is changed; otherwise the stamina could also rise on the card in
    // Players, and the two lists would no longer differ.
    formed[5]->DatabasePlayer = RefOf(SQLite::PlayerLp(*Players[5]->DatabasePlayer));
    formed[5]->DatabasePlayer->Stamina = 75;
    const auto [tested, found] = filter(formed, Squad);
    EXPECT_EQ(tested, 1u);
    EXPECT_EQ(found.at("p5"), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(found.at("p6"), (std::vector<std::int64_t>{2}));

    // Two starters change places; a card outside the squad is rated at his best wherever the others stand.
    const auto swapped = TeamsHandler::CloneTeamSquadData(*Squad);
    TeamsHandler::SwapPlayersInSquad(*swapped, Positions(), *formed[1], *formed[9]);
    EXPECT_EQ(filter(formed, swapped).first, 2u);

    // A colour that ends, and rating tables replaced, may change any card's colours.
    EXPECT_EQ(filter(formed, swapped, ParseSimpleDateString("202406010000")).first, Players.size());
    auto& rules = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    // The tables are replaced while cards, squad and date stay the same, so the full retest has to
    // come from the replacement itself. The call after it tests nothing again.
    rules.UpdateOvrFormulas(Formulas());
    EXPECT_EQ(filter(formed, swapped, ParseSimpleDateString("202406010000")).first, Players.size());
    EXPECT_EQ(filter(formed, swapped, ParseSimpleDateString("202406010000")).first, 0u);
}

TEST_F(TeamColorTest, ClubsWithoutAColorOfTheirOwnShareTheCatchAll) {
    // Of these cards only 9 and 10 are starters, two where three are needed. The next step adds
    // card 8 and reaches level 1.
    SetClub(9, 17, 10);
    EXPECT_EQ(Simulate(), "") << "substitutes do not count";
    SetClub(8, 8, 10);
    EXPECT_EQ(Simulate(), "p8:90000000/1 p9:90000000/1 p10:90000000/1 ");

    // Club 20 now has starters 3 to 6 and club 10 has 7 to 10. Together they make the eight for
    // level 2, which is worth 2 points in the rating of 72 below.
    SetClub(3, 6, 20);
    SetClub(7, 7, 10);
    Simulate();
    EXPECT_EQ(catchAll.at(TeamColorCatchAllConditions::ClubId).Keys(), (std::vector<std::int64_t>{20, 10}));
    const auto& colors = simulation->TeamColorBoostInfo.at(0).Data;
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0].Level, 2) << "the two clubs' eight players count together";
    EXPECT_EQ(Calculator.GetFinalOvrForSquad(*Players[9], *Squad, {.TeamColorBoostData = simulation}), 72);

    // Having a colour of its own takes club 10 out of the catch-all, even though its four starters
    // fall short of the five that colour asks for. Club 20's four are left, enough for level 1.
    AddColor(5, "affiliation", R"({"teamid": 10})", {5});
    EXPECT_EQ(Simulate(), "p3:90000000/1 p4:90000000/1 p5:90000000/1 p6:90000000/1 ");
}

TEST_F(TeamColorTest, EachPlayerCarriesTheHeaviestColorOfEachCategory) {
    constexpr auto Three = R"({"pids": {"$in": [0, 1, 9]}})";
    AddColor(14, "feature", Three, {1, 3, 4}, "ALL", "vision"); // Level 2, in no formula: 2.
    AddColor(13, "feature", Three, {3}, "DF", "ovr");           // 10,000 for the defender.
    AddColor(12, "feature", Three, {3}, "FW", "finishing");     // 60 * 100 for the forward.
    AddColor(11, "feature", Three, {2, 3}, "FW", "stamina");    // Level 2: 40 * 2 * 100.
    // Colours 22 and 21 weigh the same, and the lower id wins although it was added later.
    AddColor(22, "enhance", R"({"pid": 9})");
    AddColor(21, "enhance", R"({"pid": 9})");
    // The forward p9 could carry 11, 12 or 14 and gets 11, as 8,000 beats 6,000 and 2. For p0
    // neither the defender's nor the forwards' boosts count, so 14 remains. One colour is carried
    // per category, which is why p9 appears twice.
    EXPECT_EQ(Simulate(), "p0:14/2 p1:13/1 p9:21/1 p9:11/2 ");

    // A preference beats the weight, but only when it is filed under the squad being played: p9
    // changes from 11 to 14, while p1's wish for "another" squad leaves him with 13.
    Players[9]->ServerPlayer->TeamcolorPrefer["squad"] = RefOf(Server::TeamColorPreferPlayer{.Feature = 14});
    Players[1]->ServerPlayer->TeamcolorPrefer["another"] = RefOf(Server::TeamColorPreferPlayer{.Feature = 14});
    EXPECT_EQ(Simulate(), "p0:14/2 p1:13/1 p9:21/1 p9:14/2 ");

    const auto summary =
        SquadManagementHandler::TryGetBoostsInfo(Squad, Players, catchAll, unlockable, *table, Calculator);
    EXPECT_TRUE(summary.value().Affiliation.Data.empty());
    EXPECT_EQ(summary->Feature.Data.at(0).Players, (std::vector<std::string>{"p0", "p9"}));
    EXPECT_EQ(summary->Feature.Data.at(1).WeightSum, 10'000);

    // The icon's level is not the colour's own: level 1 of two shows icon 3, and level 5 of six
    // shows icon 4.
    EXPECT_EQ(TeamColorBoostHandler::GetIconLevel(*table->at("11"), 1), 3);
    EXPECT_EQ(TeamColorBoostHandler::GetIconLevel({.LevelCount = 6}, 5), 4);
}

} // namespace
} // namespace VEXO::Game
