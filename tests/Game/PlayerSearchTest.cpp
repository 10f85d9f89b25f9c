/*
 * Runs the player searches, name suggestions, agent conditions and filter limits against a
 * writable test database and compares them with plain SQL on the same tables. Most checks turn a
 * query's rows into a list of spids and set it beside the list from a hand-written statement, so
 * the order counts as well as the content. Several tests first change names, ratings or spids so
 * that an edge case surely exists. Craft rewards shared by the fixture shift the rating bounds,
 * because the searches take ratings with the reward included while the table stores them without
 * it.
 */
#include "Core/Utils/DateTimeUtils.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/AgentSystem/AgentSystemSqlApi.h"
#include "Game/SQL/Crafting/CraftingSqlApi.h"
#include "Game/SQL/Jersey/JerseySqlApi.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/SQL/Players/PlayersQuery.h"
#include "Game/SQL/TransferMarket/TransferMarketSqlApi.h"
#include "sandbox/World/World.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Core::ServiceLocator;
using Spids = std::vector<std::int64_t>;
using SQLite::PlayerLp;

// Keeps the order of the rows, so comparing two of these lists also compares how the queries sort.
Spids SpidsOf(const Rows<PlayerLp>& rows) {
    Spids spids;
    for (const auto& row : rows)
        spids.push_back(row->SpId);
    return spids;
}

class PlayerSearchTest : public EngineTest {
protected:
    PlayerSearchTest() { ServiceLocator::Emplace<Localization>(); }

    // Every call gives a new query with no filters yet, so the cases of a test cannot influence
    // one another. The rewards are the fixture's, which the rating and attribute filters subtract
    // from their bounds.
    PlayersQuery Search(const Server::BlackList& blackList = {}) const { return {blackList, rewards, nullptr, false}; }

    /// What the plain statement finds.
    Spids Expected(const std::string& where, const char* order = "overallrating DESC, spid LIMIT 500") {
        return SpidsOf(Await(database.GetObjectsByQuery<PlayerLp>("SELECT spid FROM players WHERE blacklistkr!=1 AND " +
                                                                  where + " ORDER BY " + order)));
    }

    // Gives the first card in the search's own order, which is by rating from the top. The agents'
    // test relies on that and takes its rating as the highest there is.
    Ref<PlayerLp> AnyPlayer() { return Await(Search().SetLimit(1).Execute()).First(); }

    // Must be writable, as many tests update, insert or delete rows to set up their case.
    Core::Database::IDatabaseProvider& database = OpenTestDatabase(DatabaseAccess::Writable);
    // The bonus per grade: 3 at grade 1, 4 at grade 2 and 9 at grade 5. The expected bounds in the
    // tests are worked out from these numbers, so a change here changes them too.
    CraftRewards rewards = RefOf(CraftRewards::element_type{{"1", RefOf(Server::StaticPLAYERCRAFTREWARD{.Ovr = 3})},
                                                            {"2", RefOf(Server::StaticPLAYERCRAFTREWARD{.Ovr = 4})},
                                                            {"5", RefOf(Server::StaticPLAYERCRAFTREWARD{.Ovr = 9})}});
};

TEST_F(PlayerSearchTest, FiltersFindWhatThePlainStatementFindsInItsOrder) {
    // The best card whose club is in its man's career: a legend's last club may not be.
    const auto star = Await(database.GetObjectsByQuery<PlayerLp>(
                                "SELECT spid, clubteamid FROM players WHERE blacklistkr!=1 AND playerid IN (SELECT "
                                "playerid FROM player_history WHERE teamid = players.clubteamid) ORDER BY "
                                "overallrating DESC, spid LIMIT 1"))
                          .First();
    const std::string club = std::to_string(star->ClubTeamId.value());
    ParsedConditionFactory conditions(rewards);
    // Builds a team colour from the JSON of its conditions alone. The parsed conditions come from
    // one factory shared by all the colours of this test.
    const auto colour = [&](const std::string& conditionsJson) {
        return TeamColorFilter(
            RefOf(ParseJson<Server::StaticTEAMCOLORBOOSTS>(R"({"conditions": )" + conditionsJson + "}")), conditions);
    };
    const TeamColorFilter clubColor = colour(R"({"teamid": )" + club + "}");
    // A colour and the clubs each look at the whole career, and neither's columns get in the other's way.
    const Sandbox::World::Person& journeyman = *std::ranges::find_if(Sandbox::World::People(), [](const auto& person) {
        return !person.IsRetired && person.Career.size() > 2 && person.Career.front().TeamId != person.TeamId;
    });
    const std::string current = std::to_string(journeyman.TeamId);
    const std::string first = std::to_string(journeyman.Career.front().TeamId);
    const std::string person = std::to_string(journeyman.PersonId);
    const std::string playedForCurrent =
        "playerid IN (SELECT playerid FROM player_history WHERE teamid = " + current + ")";
    // Each query stands beside the condition it must amount to. Ratings of 70 to 71 at grades 1 to
    // 5 become 70 - 9 = 61 to 71 - 3 = 68, the widest range that some grade can lift into the
    // wanted one. Vision up to 60 becomes 57 at grade 1. A bound of -1 is open, and trait 3 is the
    // bit 1 << 3 = 8. Where a team is given, the expected condition names neither the -7 beside it
    // nor the league.
    const std::pair<PlayersQuery, std::string> cases[] = {
        {Search().AddTeamColorBoostFilter(clubColor),
         "playerid IN (SELECT playerid FROM player_history WHERE teamid = " + club + ")"},
        {Search({{star->SpId}, {300}}), "spid/1000000 != 300 AND spid != " + std::to_string(star->SpId)},
        {Search().AddPositionFilter({PlayerPosition::LCB, PlayerPosition::CB, PlayerPosition::LW}),
         "preferredposition1 IN (4, 5, 6, 27)"},
        {Search().AddOvrAndCraftLevelFilter({70, 71}, {1, 5}).AddSalaryFilter({-1, 12}),
         "overallrating BETWEEN 61 AND 68 AND salary <= 12"},
        // The highest salary: a bound that leaves out the one it names finds nothing.
        {Search().AddSalaryFilter({28, -1}), "salary >= 28"},
        {Search().AddFootFilter(5, 3), "preferredfoot = 2 AND weakfootabilitytypecode = 3"},
        {Search().AddFootFilter(-1, 5), "(preferredfoot = 1 OR weakfootabilitytypecode = 5)"},
        {Search().AddTraitsFilter({-1, 3}).AddBodyTypeFilter(BodyTypeFilter::Stocky),
         "trait1 & 8 AND bodytypecode_9 IN (3, 6, 9)"},
        // A unique body is a code past the nine shared ones, of the same build.
        {Search().AddBodyTypeFilter(BodyTypeFilter::RegularUnique), "bodytypecode > 9 AND bodytypecode_9 IN (2, 5, 8)"},
        {Search().AddAttributeFilter({{PlayerAttributeId::Vision, {-1, 60}}}), "vision <= 57"},
        {Search().AddConfederationNationFilter(3, -1),
         "nationality IN (SELECT nationid FROM nations WHERE confederation = 3)"},
        {Search().AddTeamsAndLeagueFilter({*star->ClubTeamId, -7}, 5),
         "playerid IN (SELECT playerid FROM player_history WHERE teamid = " + club + ")"},
        {Search()
             .AddTeamsAndLeagueFilter({journeyman.TeamId}, -1)
             .AddTeamColorBoostFilter(colour(R"({"teamid": )" + first + "}")),
         playedForCurrent + " AND (clubteamid = " + first + " OR nationalteamid = " + first +
             " OR playerid IN (SELECT playerid FROM player_history WHERE teamid = " + first + "))"},
        {Search()
             .AddTeamsAndLeagueFilter({journeyman.TeamId}, -1)
             .AddTeamColorBoostFilter(colour(R"({"pid": )" + person + "}")),
         playedForCurrent + " AND playerid = " + person},
    };
    for (const auto& [query, where] : cases) {
        const Spids expected = Expected(where);
        // Two empty lists would be equal, so a condition that matches no card would prove nothing
        // about its query.
        EXPECT_FALSE(expected.empty()) << where;
        EXPECT_EQ(SpidsOf(Await(query.Execute())), expected) << where;
    }
    // A pair of values that no card has must give an empty result, not a search with a condition
    // left out.
    EXPECT_TRUE(Await(Search().AddFootFilter(3, 4).Execute()).empty());
}

TEST_F(PlayerSearchTest, TypedTextIsOnlyEverText) {
    const int person = AnyPlayer()->PlayerId.value();
    // The name holds a quote, dots, a dash and an underscore, each of which means something in SQL
    // or in a pattern. It goes in as a bound parameter, so it is stored exactly as written.
    Await(database.ExecuteAsync({"UPDATE playernameshort SET eng = ? WHERE id = ?", {"J.-P. O'Neil_9", person}}));
    const auto& completer = ServiceLocator::Get<AutocompletePlayersName>();

    // Each text would find cards if it were read as SQL or as a pattern: "%" would match every
    // name, and "O_Neil" would match "O'Neil" with the underscore standing for the quote.
    for (const auto* text : {"' OR 1=1 --", "%", "O_Neil", "\\"}) {
        EXPECT_TRUE(Await(Search().AddNameFilter(text).Execute()).empty()) << text;
        EXPECT_TRUE(Await(completer.GetAutocompleteEntries(text, {}, false)).empty()) << text;
    }
    // Taken literally, these are parts of the stored name. The first also shows that case does not
    // matter, and the underscore alone finds only the man whose name contains one.
    for (const auto* text : {"o'neil", "J.-P.", "_"}) {
        const auto cards = Await(Search().AddNameFilter(text).Execute());
        EXPECT_EQ(SpidsOf(cards), Expected("playerid = " + std::to_string(person))) << text;
        // The leading space must not keep the suggestion from being found.
        const auto entries = Await(completer.GetAutocompleteEntries(std::string(" ") + text, {}, false));
        ASSERT_EQ(entries.size(), 1u) << text;
        // The cards come best first, so the suggestion shows the rating of the man's best card.
        EXPECT_EQ(entries[0].Ovr, cards.First()->OverallRating);
    }
    // An empty list of spids allows no card at all. It differs from leaving the list out, as the
    // calls above do, which sets no restriction.
    EXPECT_TRUE(Await(completer.GetAutocompleteEntries("o'neil", {}, false, Spids{})).empty());
}

TEST_F(PlayerSearchTest, ANameIsFoundInEitherTableOfAManWhoHasBoth) {
    // Only the first man's full name has the text; the second's short name has it, but he has no full name.
    const auto men =
        Await(database.GetObjectsByQuery<PlayerLp>("SELECT playerid FROM players WHERE blacklistkr!=1 GROUP BY "
                                                   "playerid ORDER BY MAX(overallrating) DESC LIMIT 2"));
    const int named = men.at(0)->PlayerId.value();
    const int unnamed = men.at(1)->PlayerId.value();
    Await(database.ExecuteAsync({"UPDATE playernamefull SET eng = ? WHERE id = ?", {"Tomas Quixby", named}}));
    Await(database.ExecuteAsync({"UPDATE playernameshort SET eng = ? WHERE id = ?", {"Quixby", unnamed}}));
    // Without this row his short name still matches the text, yet he has to be absent from both
    // results below. A name search needs a man to have an entry in each of the two tables.
    Await(database.ExecuteAsync({"DELETE FROM playernamefull WHERE id = ?", {unnamed}}));

    const Spids expected = Expected("playerid = " + std::to_string(named));
    // The search is in lower case while the stored name has a capital, and the text is the second
    // word, so a match at the start of the name would not be enough.
    EXPECT_EQ(SpidsOf(Await(Search().AddNameFilter("quixby").Execute())), expected);
    EXPECT_EQ(SpidsOf(Await(PlayerDraftPackSearchQuery({}, rewards, false).AddNameFilter("quixby").Execute())),
              expected);
}

TEST_F(PlayerSearchTest, MenWhoShareAShortNameAreSuggestedItOnceAtTheBestRating) {
    // Three men of three ratings. The best of them has the name that sorts last, so only his rating puts him first.
    const auto ranked = Await(database.GetObjectsByQuery<PlayerLp>(
        "SELECT playerid, MAX(overallrating) AS overallrating FROM players WHERE blacklistkr!=1 GROUP BY playerid "
        "ORDER BY overallrating DESC LIMIT 200"));
    std::vector<Ref<PlayerLp>> men;
    // The rows come from the best rating down, so taking a man only when he is strictly below the
    // last one taken gives three different ratings. Ratings of 95, 95, 94, 94 and 93 would give
    // 95, 94 and 93.
    for (const auto& man : ranked) {
        if (men.size() < 3 && (men.empty() || man->OverallRating < men.back()->OverallRating))
            men.push_back(man);
    }
    // The updates below need all three men, so the test stops here if the 200 best do not hold
    // three different ratings.
    ASSERT_EQ(men.size(), 3u);
    for (std::size_t index = 0; index < men.size(); ++index) {
        const char* name = index == 0 ? "Zedekiah Other" : "Zedekiah";
        Await(database.ExecuteAsync(
            {"UPDATE playernameshort SET eng = ? WHERE id = ?", {name, men.at(index)->PlayerId.value()}}));
    }
    const auto entries =
        Await(ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries("zedekiah", {}, false));
    // Three men but two names: the shared one appears once.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "Zedekiah Other");
    EXPECT_EQ(entries[0].Ovr, men.at(0)->OverallRating.value());
    EXPECT_EQ(entries[1].Name, "Zedekiah");
    // The second and third man share this name, and the second has the higher rating, so that is
    // the one shown.
    EXPECT_EQ(entries[1].Ovr, men.at(1)->OverallRating.value());
}

TEST_F(PlayerSearchTest, ADraftPackListsACardOnceAndKeepsWithinItsLimits) {
    // Doubles every link between a team and a player. A query that joins this table without
    // removing repeats would now list cards twice.
    Await(database.ExecuteAsync("INSERT INTO teamplayerlinks SELECT * FROM teamplayerlinks"));
    PlayerDraftPackSearchQuery query({}, rewards, false);
    // The wanted range is reversed and goes past the limits of 40 to 75. Brought within them, 200
    // becomes 75, and in order the range is 70 to 75. Less the 3 of grade 1, that is 67 to 72 in
    // the table.
    query.AddLicenseCondition()
        .AddTeamsAndLeagueFilter(-1, AnyPlayer()->ClubLeagueId.value())
        .AddOvrFilter({200, 70}, 40, 75);
    const Spids found = SpidsOf(Await(query.Execute()));
    // Sorted by spid because the binary search below needs it. There is no limit on the rows, so a
    // card missing from this list is truly out of range.
    const Spids inRange = Expected("overallrating BETWEEN 67 AND 72", "spid");
    EXPECT_FALSE(found.empty());
    EXPECT_EQ(std::set(found.begin(), found.end()).size(), found.size());
    // Only membership is checked, since the licence and the league leave fewer cards than the
    // rating range alone.
    for (const auto spid : found)
        EXPECT_TRUE(std::ranges::binary_search(inRange, spid));
}

TEST_F(PlayerSearchTest, AClassIsEveryCardOfItsMillionOfSpidsAndNoOther) {
    // Four cards at the edges of the class 300, the first and last of it and their neighbours outside.
    const Spids edges = {299999999, 300000000, 300999999, 301000000};
    const auto cards = Await(database.GetObjectsByQuery<PlayerLp>("SELECT spid FROM players ORDER BY spid LIMIT 4"));
    // The ratings rise with the spids, 60, 61, 62 and 63, so the order of each result can be told
    // in advance.
    for (std::size_t index = 0; index < edges.size(); ++index)
        Await(database.ExecuteAsync({"UPDATE players SET spid = ?, overallrating = ? WHERE spid = ?",
                                     {edges[index], 60 + static_cast<int>(index), cards.at(index)->SpId}}));
    // Confines the search to the four edge cards before the classes apply, so the rest of the
    // table cannot add to a result.
    const auto draft = [&](const Server::BlackList& blackList, const Spids& classes) {
        PlayerDraftPackSearchQuery query(blackList, rewards, false);
        return SpidsOf(
            Await(query.AddSpIdsFilter(edges).AddPlayerClassFilter(classes).AddLicenseCondition().Execute()));
    };
    // Best first: the card rated 62 comes before the one rated 61.
    EXPECT_EQ(draft({}, {300}), (Spids{300999999, 300000000}));
    // A class named twice must not list its cards twice.
    EXPECT_EQ(draft({}, {300, 299, 300}), (Spids{300999999, 300000000, 299999999}));
    EXPECT_EQ(draft({}, {301, 299}), (Spids{301000000, 299999999}));
    // No classes means no cards, not cards of every class.
    EXPECT_TRUE(draft({}, {}).empty());
    // The blacklist's first list holds single cards and its second whole classes. Here only one
    // card is barred, so the other card of its class stays.
    EXPECT_EQ(draft({{300000000}, {}}, {300}), Spids{300999999});
    // Takes the licence from one card of the class, which the licence condition must then leave
    // out.
    Await(database.ExecuteAsync("UPDATE players SET licensekr = 0 WHERE spid = 300999999"));
    EXPECT_EQ(draft({}, {300}), Spids{300000000});

    // An agent's classes and the blacklist's, in the order of the weakest first.
    auto& agent = ServiceLocator::Get<AgentSystemSqlApi>();
    AgentPlayerSearch search{RefOf(Server::RequestPlayerCondition{
        .Attributes = {RefOf(Server::RequestPlayerAttribute{.Attribute = "class", .Values = Spids{300, 301}})}})};
    // The card that has just lost its licence is still listed: the agent's search does not ask for
    // one.
    EXPECT_EQ(SpidsOf(Await(agent.GetDbPlayersForCondition(search, 1, 50, edges))),
              (Spids{300000000, 300999999, 301000000}));
    // One card and two classes together cover all four edge cards, so nothing may remain.
    search.BlackList = {{301000000}, {299, 300}};
    // With the class attribute gone, only the blacklist and the list of edge cards narrow the
    // searches that follow.
    search.Condition->Attributes.clear();
    EXPECT_TRUE(Await(agent.GetDbPlayersForCondition(search, 1, 50, edges)).empty());
    search.BlackList = {{}, {300}};
    EXPECT_EQ(SpidsOf(Await(agent.GetDbPlayersForCondition(search, 1, 50, edges))), (Spids{299999999, 301000000}));
}

TEST_F(PlayerSearchTest, AnAgentsConditionCoversWholeYearsAndFindsTheLowestGrade) {
    auto& agent = ServiceLocator::Get<AgentSystemSqlApi>();
    // The agent's searches need the rewards to convert between a rating at a grade and the one in
    // the table.
    agent.Initialize(rewards);
    const auto searchFor = [](std::initializer_list<Server::RequestPlayerAttribute> attributes) {
        AgentPlayerSearch search{MakeRef<Server::RequestPlayerCondition>()};
        for (const auto& attribute : attributes)
            search.Condition->Attributes.push_back(RefOf(attribute));
        return search;
    };

    // An attribute with one number is a lower bound, as with the height. The year 2000 as both
    // ends covers all of it, up to but not including 1 January 2001.
    auto search = searchFor({{"birthdate", 2000, 2000}, {"height", 180}, {"ovr", 1, 2}, {"preferredposition", 222}});
    // This range takes the place of the "ovr" attribute of 1 to 2. At grade 1 it becomes 60 - 3 =
    // 57 to 90 - 3 = 87.
    search.OvrFilter = {60, 90};
    using Core::DateTimeUtils::ConvertDate2Int;
    const Spids expected = Expected("birthdate >= " + std::to_string(ConvertDate2Int(2000, 1, 1)) +
                                        " AND birthdate < " + std::to_string(ConvertDate2Int(2001, 1, 1)) +
                                        " AND height >= 180 AND overallrating BETWEEN 57 AND 87"
                                        " AND preferredposition1 BETWEEN 9 AND 19",
                                    "overallrating, spid LIMIT 50");
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(SpidsOf(Await(agent.GetDbPlayersForCondition(search, 1, 50))), expected);

    const int best = AnyPlayer()->OverallRating.value();
    // Even the best card needs 4 points more. Grade 1 adds 3 and falls one short, while grade 2
    // adds 4 and just reaches it, so 2 is the lowest grade that will do.
    EXPECT_EQ(Await(agent.GetGradeInfoToMatchCondition(searchFor({{"ovr", best + 4}}))),
              std::pair(GradeInfoStats::NeedRetry, 2));
    // No grade makes a card taller, so there is none to suggest and the grade comes back as -1.
    EXPECT_EQ(Await(agent.GetGradeInfoToMatchCondition(searchFor({{"height", 300}}))),
              std::pair(GradeInfoStats::NotMatched, -1));
    // An attribute's name cannot be bound as a parameter the way a value can, so a name that is
    // not a known one is refused with an error.
    EXPECT_THROW(Await(agent.GetDbPlayersForCondition(searchFor({{"1=1; --", 1}}), 1, 5)), ArgumentError);
}

TEST_F(PlayerSearchTest, TheFiltersChoicesAndLimitsComeFromTheDatabase) {
    const std::int64_t league = AnyPlayer()->ClubLeagueId.value();
    const auto& market = ServiceLocator::Get<TransferMarketSqlApi>();
    const auto clubs = Await(market.LoadTeamsList(AnyId, league));
    EXPECT_GT(Await(market.LoadTeamsList(AnyId, AnyId)).size(), clubs.size());
    EXPECT_GT(Await(market.LoadNationsList(AnyId)).size(), Await(market.LoadNationsList(2)).size());
    EXPECT_GE(Await(market.LoadLeagueList(AnyId)).size(), 12u);
    // Three jerseys are expected for each club of the league, which ties this result to the list
    // of teams read above.
    EXPECT_EQ(Await(ServiceLocator::Get<JerseySqlApi>().ReadJerseysFromDatabase(-5, league)).size(), 3 * clubs.size());

    const auto& crafting = ServiceLocator::Get<CraftingSqlApi>();
    EXPECT_FALSE(Await(crafting.ReadCraftingRequiredPointsFactors(80, 1, "kr")).empty());
    // There is no Await here: the region is refused by the call itself, before any task exists.
    EXPECT_THROW(crafting.ReadCraftingMaterialPointsFactors(80, 1, "kr; DROP TABLE players"), ArgumentError);

    auto& limits = ServiceLocator::Get<PlayerSearchFilterLimits>();
    const FilterRange years = Await(limits.GetMinMaxBirthdate(false));
    // The bounds hold only if the range is in years. Birth dates as the table's integers would be
    // far outside them.
    EXPECT_TRUE(1940 < years.Min && years.Min < years.Max && years.Max < 2020);
    database.CloseConnection();
    // With the connection closed, the same answer can only come from what the first call kept.
    EXPECT_EQ(Await(limits.GetMinMaxBirthdate(true)), years);
}

TEST_F(PlayerSearchTest, EachLimitIsTheTablesRangeReadOnceAndAQueryWithoutAnswerIsMadeAgain) {
    auto& limits = ServiceLocator::Get<PlayerSearchFilterLimits>();
    // Finds a limit by sorting and taking the first row, which is a different way from asking for
    // a minimum and a maximum. All columns are selected so that the caller can read whichever one
    // it sorted by.
    const auto extreme = [&](const char* column, const char* order) {
        return Await(database.GetObjectsByQuery<PlayerLp>(
                         fmt::format("SELECT * FROM players WHERE blacklistkr = 0 AND {0} IS NOT NULL ORDER BY {0} {1} "
                                     "LIMIT 1",
                                     column, order)))
            .First();
    };
    const auto lowest = [&](const char* column) { return extreme(column, "ASC"); };
    const auto highest = [&](const char* column) { return extreme(column, "DESC"); };
    // All the reads are done while this table is being filled, with the database still open. The
    // lowest rating is raised by the 3 of grade 1, or by nothing without a reward, and the highest
    // is always expected to be 200.
    const struct {
        const char* Name;
        FilterRange Read;
        FilterRange Expected;
    } cases[] = {
        {"salary",
         Await(limits.GetMinMaxSalary(false)),
         {int(lowest("salary")->Salary.value()), int(highest("salary")->Salary.value())}},
        {"height",
         Await(limits.GetMinMaxHeight(false)),
         {lowest("height")->Height.value(), highest("height")->Height.value()}},
        {"weight",
         Await(limits.GetMinMaxWeight(false)),
         {lowest("weight")->Weight.value(), highest("weight")->Weight.value()}},
        {"acceleration",
         Await(limits.GetMinMaxAttribute(PlayerAttributeId::Acceleration, false)),
         {lowest("acceleration")->Acceleration.value(), highest("acceleration")->Acceleration.value()}},
        {"ovr at grade 1",
         Await(limits.GetMinMaxOVR(rewards, false)),
         {lowest("overallrating")->OverallRating.value() + 3, 200}},
        {"ovr without a grade-1 reward",
         Await(limits.GetMinMaxOVR(RefOf(CraftRewards::element_type{}), false)),
         {lowest("overallrating")->OverallRating.value(), 200}},
        {"no attribute", Await(limits.GetMinMaxAttribute(PlayerAttributeId::None, false)),
         PlayerSearchFilterLimits::DefaultOnError},
    };
    for (const auto& [name, read, expected] : cases) {
        EXPECT_EQ(read.Min, expected.Min) << name;
        EXPECT_EQ(read.Max, expected.Max) << name;
    }
    // Asking for no attribute gives the default range without logging, as it is not a failed read.
    EXPECT_TRUE(Logs().empty());

    database.CloseConnection();
    EXPECT_EQ(Await(limits.GetMinMaxSalary(true)), cases[0].Read) << "a range is read once, whichever the table";
    // Stamina has not been asked for before, so nothing is kept for it. The closed database leads
    // to the default range and one line in the log.
    EXPECT_EQ(Await(limits.GetMinMaxAttribute(PlayerAttributeId::Stamina, false)),
              PlayerSearchFilterLimits::DefaultOnError);
    EXPECT_EQ(TakeLogs("failed to get min max Stamina filter values from database"), 1);
    database.Connect();
    // Had the default been kept after the failure, this would return it instead of the table's
    // range.
    const FilterRange stamina = Await(limits.GetMinMaxAttribute(PlayerAttributeId::Stamina, false));
    EXPECT_EQ(stamina.Min, lowest("stamina")->Stamina.value()) << "a range that was not read is asked for again";
}

} // namespace
} // namespace VEXO::Tests
