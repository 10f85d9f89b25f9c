/*
 * Checks the generated football world as a whole: its size, its lookups, the make-up of its
 * squads, the relation of ratings to pay and price, and its dependence on the seed. The tests read
 * the shared tables of teams, people and cards and do not alter them, so none needs another to run
 * first.
 */
#include "sandbox/World/Football.h"
#include "sandbox/World/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace VEXO::Sandbox::World {
namespace {

TEST(World, HasTheSizeOfARealGameAndIdsThatCanBeLookedUp) {
    EXPECT_EQ(std::ranges::count_if(Teams(), &Team::IsClub), 228);
    EXPECT_NEAR(People().size(), 6'800, 200);
    EXPECT_NEAR(Cards().size(), 34'000, 1'500);

    // Compares addresses: the lookup must yield the very element of the table, which a second card
    // with the same id would break.
    for (const Card& card : Cards())
        ASSERT_EQ(FindCard(card.Spid), &card);
    for (const Person& person : People())
        ASSERT_EQ(FindPerson(person.PersonId), &person);
    for (const Id tutorialCard : {300'176'580, 300'158'023, 300'020'801})
        EXPECT_NE(FindCard(tutorialCard), nullptr);
    // An unknown card id yields null, an unknown team id an exception.
    EXPECT_EQ(FindCard(300'000'001), nullptr);
    EXPECT_THROW(GetTeam(7), std::out_of_range);
}

TEST(World, EveryTeamCanTakeThePitch) {
    for (const Team& team : Teams()) {
        SCOPED_TRACE(team.Name);
        std::set<Id> spids;
        std::set<int> numbers;
        for (const SquadMember& member : team.Squad) {
            // insert reports false for a value already there, so a card or a shirt number used
            // twice in a squad fails.
            EXPECT_TRUE(spids.insert(GetCard(member.Spid).Spid).second);
            EXPECT_TRUE(numbers.insert(member.ShirtNumber).second);
        }
        for (int slot = 0; slot < StarterCount; ++slot)
            EXPECT_EQ(team.Squad.at(slot).Position, team.Formation.Slots.at(slot).Position);
        EXPECT_EQ(GetCard(team.Squad.at(0).Spid).Position, GK);
        EXPECT_EQ(team.Squad.at(MatchSquadSize - 1).Position, SubstitutePosition);
        EXPECT_EQ(FindManager(team.ManagerId)->TeamId, team.TeamId);
        EXPECT_EQ(GetTeam(team.RivalId).LeagueId, team.LeagueId);
    }
}

TEST(World, RatingsSalariesAndPricesHangTogether) {
    for (int position = 0; position < PitchPositionCount; ++position) {
        int total = 0;
        for (const Role::Weight& weight : RoleOf(position).Formula)
            total += weight.Percentage;
        EXPECT_EQ(total, 100) << position;
    }
    for (const Card& card : Cards()) {
        ASSERT_EQ(card.Overall, RatingAt(card, card.Position));
        // Rates a keeper as a striker and everyone else as a keeper: a card of 80 must then come
        // out below 70.
        ASSERT_LT(RatingAt(card, card.Position == GK ? ST : GK), card.Overall - 10) << card.Spid;
        // A raw attribute, and so a raw rating, is never above 99: only a card's boosts lift it further.
        ASSERT_LE(std::ranges::max(card.Attributes), 99) << card.Spid;
    }
    const Card& modest = *CardsRated(65, 65).at(0);
    const Card& star = *CardsRated(90, 90).at(0);
    EXPECT_GT(star.Salary, 2 * modest.Salary);
    EXPECT_GT(PriceOf(star), 20 * PriceOf(modest));
    EXPECT_GT(PriceOf(star, 5), 5 * PriceOf(star));
}

TEST(World, TheSeedAloneDecidesIt) {
    EXPECT_TRUE(std::ranges::equal(Generate(Seed).Cards, Cards(), {}, &Card::Attributes, &Card::Attributes));
    EXPECT_NE(Generate(Seed + 1).Teams.front().Name, Teams().front().Name);
}

} // namespace
} // namespace VEXO::Sandbox::World
