/*
 * Runs the market's player search from the dispatched action to what the user gets: filters and a
 * name go in, the flow queries the players and asks the server for prices, and either a results
 * popup or a message opens. The lookups that fill the filter lists go through the same state.
 * Expectations right after Do rely on the flow having finished, whereas a bare Dispatch followed
 * by Settle lets two requests overlap.
 */
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/TransferMarketSearchPopups.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Game/Store/TransferMarket/TransferMarketSearchFlow.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Server/Static/GrowthRows.h"
#include "Server/TransferMarketRecords.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

#include <algorithm>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Config = TransferMarketPlayerSearchResultPopupConfig;

class TransferMarketSearchFlowTest : public ClubTest {
protected:
    // Signing in comes last, when the stores and flows that are to hear of it are already
    // registered.
    TransferMarketSearchFlowTest() {
        registry.RegisterStores<TransferMarketState, TransferMarketPriceState>();
        registry.RegisterFlows<TransferMarketFlow, TransferMarketSearchFlow>();
        SignIn();
    }

    const TransferMarketState& Market() const { return StateOf<TransferMarketState>(); }
};

// One player row gives a card for each level in the range, so the unit of a result is the pair of
// spid and grade, not the spid alone.
TEST_F(TransferMarketSearchFlowTest, EveryLevelOfTheRangeIsACardPricedAtItsOwnGradeWithinTheRatings) {
    Do(TransferMarketSearchMinFilterValueInputAction{MinMaxFilterType::Ovr, 90});
    // Only the maximum level is set. The minimum falls back to 1, which is why grades 1, 2 and 3
    // are expected below.
    Do(TransferMarketSearchMaxFilterValueInputAction{MinMaxFilterType::CraftLevel, 3});
    Do(TransferMarketSearchScreenSearchStartedAction{""});
    EXPECT_FALSE(Market().IsPlayerSearchInProgress);

    const auto config = screens.OpenedPopup<Config>();
    // The config is dereferenced from here on, so the test has to stop if no popup opened.
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->Results.empty());
    EXPECT_LT(config->Results.size(), 500u);
    std::set<std::pair<std::int64_t, std::int64_t>> pairs;
    std::set<std::int64_t> grades;
    for (const auto& entry : config->Results) {
        const auto spid = entry.Player->SpId();
        const auto grade = entry.Player->Grade();
        EXPECT_GE(entry.Ovr, 90) << spid;
        // The price is compared with the world's price at this card's own grade, so a price
        // carried over from another grade of the same player would show up.
        EXPECT_EQ(entry.BasePrice, BigInteger(Sandbox::World::PriceOf(Sandbox::World::GetCard(spid), grade))) << spid;
        // The insertion reports false for a pair already present, which makes this the check
        // against duplicates.
        EXPECT_TRUE(pairs.insert({spid, grade}).second) << spid;
        grades.insert(grade);
    }
    EXPECT_EQ(grades, (std::set<std::int64_t>{1, 2, 3}));
    // The cards were made with the market's summaries, limits included, of every pair that the rows gave.
    std::set<std::pair<std::int64_t, std::int64_t>> summarised;
    // The pairs may be spread over several requests, so they are gathered from all of them. Spids
    // and Grades run in parallel: the same index in both makes one pair.
    for (const auto& request : server.Requests("POST /trade/baseprice")) {
        EXPECT_NE(request.Target.find("getlimit=true"), std::string::npos) << request.Target;
        const auto body = ParseJson<Server::PlayerBasePriceRequest>(request.Body);
        for (std::size_t index = 0; index < body.Spids.size(); ++index)
            summarised.insert({body.Spids.at(index), body.Grades.at(index)});
    }
    // This needs both ranges sorted, which the sets ensure. It asks for a subset, not for
    // equality, since prices may also be requested for pairs that the ratings then leave out.
    EXPECT_TRUE(std::ranges::includes(summarised, pairs));
}

// The two ways to end empty-handed share one check, because the user must not be able to tell them
// apart.
TEST_F(TransferMarketSearchFlowTest, ASearchThatFindsNothingOrFailsEndsAndOpensNoResults) {
    // Either way the user is told that nothing was found, and can search again once the message is read.
    const auto expectNothingFound = [&](const char* when) {
        EXPECT_FALSE(Market().IsPlayerSearchInProgress) << when;
        EXPECT_FALSE(screens.OpenedPopup<Config>()) << when;
        const auto message = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(message) << when;
        EXPECT_EQ(message->PopupDescription, "$M_TRANSFER_MARKET_SEARCH_ERROR_INFO") << when;
        // Closing the message lets the next round find only a message of its own; otherwise the
        // one left from the first search could satisfy it.
        screens.ClosePopup<GenericInfoPopupConfig>({});
    };
    Do(TransferMarketSearchScreenSearchStartedAction{"zzzzqqqq"});
    expectNothingFound("nothing matches");

    // A players table that is not there fails the query itself.
    Do(LivePerformanceTableReadyAction{true});
    Do(TransferMarketSearchScreenSearchStartedAction{""});
    expectNothingFound("the query fails");
    // The failure looks like an empty result on screen, so the log entry is what sets it apart,
    // and it is written once.
    EXPECT_EQ(TakeLogs("The market's player search failed"), 1);
    // The players' own store tried that table too.
    TakeLogs("no such table: players_lp");
}

TEST_F(TransferMarketSearchFlowTest, LookupsFillTheFiltersAndTheLatestRequestWins) {
    Do(SearchContinentsRequestedAction{});
    EXPECT_EQ(Market().SearchScreenNationAndContinentFilter.ContinentsIds,
              (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7}));
    Do(SearchLeaguesIdsRequestedAction{});
    const auto leagues = Market().SearchScreenTeamAndLeagueFilter.LeaguesIds;
    ASSERT_GE(leagues.size(), 2u);

    // The teams of this league, fetched with nothing else under way, are what the overlapping
    // requests below must end with.
    Do(SearchTeamsRequestedAction{-1, leagues.at(1)});
    const auto second = Market().SearchScreenTeamAndLeagueFilter.TeamsIds;
    EXPECT_FALSE(second.empty());
    // Both requests are sent before either is settled. The first asks for no particular league; if
    // its answer were taken after the second's, the list would hold its teams instead.
    registry.Dispatch(SearchTeamsRequestedAction{-1, -1});
    registry.Dispatch(SearchTeamsRequestedAction{-1, leagues.at(1)});
    Settle();
    EXPECT_EQ(Market().SearchScreenTeamAndLeagueFilter.TeamsIds, second);

    Do(SearchNationsRequestedAction{2});
    const auto europe = Market().SearchScreenNationAndContinentFilter.NationsIds;
    // -1 lifts the limit to one continent, so the list has to grow beyond the nations of continent
    // 2.
    Do(SearchNationsRequestedAction{-1});
    EXPECT_GT(Market().SearchScreenNationAndContinentFilter.NationsIds.size(), europe.size());

    // The world's traits are all in use: mark one as the computer's own and another as unused.
    const auto traits = registry.GetStore<StaticDataState::Store>().GetTraits();
    ASSERT_GE(traits.size(), 3u);
    // The list holds references to the store's own traits, so the flags set here are seen by the
    // lookup that follows.
    traits.at(0)->OnlyAi = true;
    traits.at(1)->NotUsed = true;
    Do(SearchTraitsRequestedAction{});
    std::vector<std::int64_t> offered;
    for (const auto& trait : Market().SearchScreenTraitsFilter.Traits)
        offered.push_back(trait->TraitId);
    EXPECT_EQ(offered.size(), traits.size() - 2);
    // The size alone would not tell which two were dropped; these counts show that they are the
    // marked ones and that an unmarked one is offered once.
    EXPECT_EQ(std::ranges::count(offered, traits.at(0)->TraitId), 0);
    EXPECT_EQ(std::ranges::count(offered, traits.at(1)->TraitId), 0);
    EXPECT_EQ(std::ranges::count(offered, traits.at(2)->TraitId), 1);
}

} // namespace
} // namespace VEXO::Tests
