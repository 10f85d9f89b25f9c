/*
 * Checks the transfer market and favourites stores by sending them actions and reading back the
 * state that results. The state is read straight after a dispatch, so a change has to be in place
 * when Dispatch returns. The freeing of replaced records is the exception: it goes to the worker
 * pool and has to be waited for. Within a test the steps build on the state left by earlier ones,
 * so their order matters.
 */
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Core/Store/StoreRegistry.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Server/TransferPriceRecords.h"
#include "tests/Support/ClubTest.h"

#include <cmath>

namespace VEXO::Game {
namespace {

class TransferMarketStateTest : public Tests::EngineTest {
protected:
    // The registry is a member with its own initialiser, so it exists when this body runs,
    // although it is declared last. GoogleTest builds a new fixture for each test, which registers
    // the stores afresh.
    TransferMarketStateTest() { registry.RegisterStores<TransferMarketState, FavoritePlayersState>(); }

    const TransferMarketState& Market() const { return registry.GetState<TransferMarketState>(); }

    // Two calls with the same id give two separate objects, so a test can present a known id on a
    // new card.
    static Ref<PlayerExpanded> CardWithId(const std::string& id) {
        auto card = MakeRef<PlayerExpanded>();
        card->ServerPlayer = RefOf(Server::Player{.Id = id});
        return card;
    }

    static Ref<Server::OrderSummary> Book(std::int64_t spid, std::int64_t grade, std::int64_t ask) {
        return RefOf(
            Server::OrderSummary{.Sell = {RefOf(Server::OrderSummaryElement{ask, 1})}, .Grade = grade, .Spid = spid});
    }

    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(TransferMarketStateTest, SummariesAreKeptByTheirOwnGradeAndABulkPartMergesWithoutASelectedCard) {
    const auto summary = RefOf(Server::BasePriceSummary{.Spid = 7, .Grade = 3, .Price = "1000"});
    // Out of order and with a grade missing: the books are found by their grades, not their places.
    registry.Dispatch(TradeBasePriceSummaryUpdatedAction{{summary, std::vector{Book(7, 3, 300), Book(7, 1, 100)}}});
    EXPECT_EQ(Market().SelectedPlayerBaseSummary, summary);
    // Books are looked up by Spid and then by Grade, so 7 and 3 lead to the book asked at 300
    // although it came first in the list.
    EXPECT_EQ(Market().OrderSummaries.at(7).at(3)->Sell.front()->Price, 300);
    EXPECT_EQ(Market().OrderSummaries.at(7).at(1)->Sell.front()->Price, 100);

    registry.Dispatch(TradeBasePriceSummaryUpdatedAction{
        {.BulkPlayersOrderSummaries = std::vector{Book(7, 3, 333), Book(9, 2, 900)}}});
    EXPECT_FALSE(Market().SelectedPlayerBaseSummary) << "a summary with no card still clears the old one";
    // The bulk part is merged grade by grade: 300 becomes 333 for grade 3 of 7, grade 1 keeps its
    // 100 since no new book names it, and 9 gets an entry of its own.
    EXPECT_EQ(Market().OrderSummaries.at(7).at(3)->Sell.front()->Price, 333);
    EXPECT_EQ(Market().OrderSummaries.at(7).at(1)->Sell.front()->Price, 100);
    EXPECT_EQ(Market().OrderSummaries.at(9).at(2)->Sell.front()->Price, 900);

    // The selected card's books replace all of its own: a grade that the market no longer lists is gone.
    registry.Dispatch(TradeBasePriceSummaryUpdatedAction{{summary, std::vector{Book(7, 1, 110)}}});
    EXPECT_EQ(Market().OrderSummaries.at(7).size(), 1u);
    EXPECT_EQ(Market().OrderSummaries.at(7).at(1)->Sell.front()->Price, 110);
}

// The bulk tab asks a reserve of thousands again each time it opens: the records that the new ones replace are freed
// on a worker, not by the thousand in the frame in which the new ones come.
TEST_F(TransferMarketStateTest, BulkBooksAndPricesAskedAgainReplaceTheOldOnesAndFreeThemOffTheMainThread) {
    // Deleters may run on a worker while the test thread goes on, so both counters are atomic.
    struct Frees {
        std::atomic<int> Count = 0;
        std::atomic<int> OnMainThread = 0;
    };
    const auto frees = std::make_shared<Frees>();
    // Moves a record to the heap behind a deleter that counts the free and adds 1 to OnMainThread
    // if it happens there. The deleter shares ownership of the counters, so they live as long as
    // the last counted record.
    const auto counted = [frees]<class T>(T record) {
        return Ref<T>(std::shared_ptr<T>(new T(std::move(record)), [frees](T* freed) {
            ++frees->Count;
            frees->OnMainThread += FrameLoop::IsMainThread();
            delete freed;
        }));
    };
    registry.Dispatch(BulkSaleSummariesUpdatedAction{
        {.BulkPlayersPriceSummaries = std::vector{counted(Server::BasePriceSummary{.Spid = 7, .Grade = 3})},
         .BulkPlayersOrderSummaries = std::vector{counted(*Book(7, 3, 300)), counted(*Book(9, 1, 900))}}});
    // The new records are not counted, so the expected 3 are the replaced ones: one price and the
    // books for 7 and 9. Grade 2 of 9 is new and replaces nothing.
    registry.Dispatch(BulkSaleSummariesUpdatedAction{
        {.BulkPlayersPriceSummaries = std::vector{RefOf(Server::BasePriceSummary{.Spid = 7, .Grade = 3})},
         .BulkPlayersOrderSummaries = std::vector{Book(7, 3, 333), Book(9, 1, 999), Book(9, 2, 920)}}});
    // Without this wait the count could be read before the worker has freed all three records.
    WorkerPool::Shared().WaitUntilIdle();
    EXPECT_EQ(frees->Count, 3);
    EXPECT_EQ(frees->OnMainThread, 0);
    EXPECT_EQ(Market().OrderSummaries.at(7).at(3)->Sell.front()->Price, 333);
    EXPECT_EQ(Market().OrderSummaries.at(9).at(1)->Sell.front()->Price, 999);
    EXPECT_EQ(Market().OrderSummaries.at(9).at(2)->Sell.front()->Price, 920);
    ASSERT_EQ(Market().BulkSaleBaseSummaries.size(), 1u);
}

TEST_F(TransferMarketStateTest, TheBulkSelectionStopsAtTheCapacityAndItsProgressIsNeverNaN) {
    const auto a = CardWithId("a");
    const auto b = CardWithId("b");
    const auto c = CardWithId("c");
    // With a capacity of 2, a and b go in and the click on c is ignored.
    for (const auto& card : {a, b, c})
        registry.Dispatch(BulkSalePlayerClickedAction{card, 2});
    EXPECT_EQ(Market().BulkSellSelectedPlayers, (std::vector{a, b}));
    registry.Dispatch(BulkSalePlayerClickedAction{a, 0});
    EXPECT_EQ(Market().BulkSellSelectedPlayers, (std::vector{b})) << "a selected card always leaves";

    // Sends one progress report and returns the share it leaves: 5 done out of 10 players gives
    // 0.5.
    const auto progressOf = [&](std::optional<std::vector<Server::TransferMarketSellPlayerInfo>> players, int done) {
        registry.Dispatch(BulkSaleProgressAction{.Result = {.PlayersToSell = std::move(players)}, .Progress = done});
        return Market().BulkSellProgress.Get();
    };
    EXPECT_FLOAT_EQ(progressOf(std::vector<Server::TransferMarketSellPlayerInfo>(10), 5), 0.5f);
    // A missing list and an empty one both give NoBulkSale. Dividing 0 by 0 would give NaN, which
    // equals nothing and would fail this comparison.
    EXPECT_FLOAT_EQ(progressOf(std::nullopt, 0), TransferMarketState::NoBulkSale);
    EXPECT_FLOAT_EQ(progressOf(std::vector<Server::TransferMarketSellPlayerInfo>(), 0),
                    TransferMarketState::NoBulkSale);
    registry.Dispatch(BulkSaleCompletedAction{});
    EXPECT_FLOAT_EQ(Market().BulkSellProgress.Get(), 1);
}

TEST_F(TransferMarketStateTest, YesterdaysPricesLastAsLongAsTheirDay) {
    const auto today = RefOf(Server::DailyBasePriceInfo{"d1"});
    registry.Dispatch(DailyBasePriceInfoUpdatedAction{today});
    // Both prices are for player 7, and the later one, 120, wins.
    registry.Dispatch(DailyBasePriceChanged{
        std::vector{RefOf(Server::DailyBasePrice{7, 100}), RefOf(Server::DailyBasePrice{7, 120})}});
    EXPECT_EQ(Market().YesterdayPlayerBasePrices.at(7), 120);
    registry.Dispatch(DailyBasePriceInfoUpdatedAction{today});
    EXPECT_EQ(Market().YesterdayPlayerBasePrices.size(), 1U);
    // This holds the same "d1" as before, so the prices are dropped because days are compared by
    // object and not by content.
    registry.Dispatch(DailyBasePriceInfoUpdatedAction{RefOf(Server::DailyBasePriceInfo{"d1"})});
    EXPECT_TRUE(Market().YesterdayPlayerBasePrices.empty()) << "another object is another day";
}

TEST_F(TransferMarketStateTest, AFavouriteIsListedOnceAtItsFirstPlace) {
    const auto a = CardWithId("a");
    const auto b = CardWithId("b");
    registry.Dispatch(TradeFavoritePlayersExpandedAction{{a}});
    registry.Dispatch(CacheExpandedFavoritePlayerAction{b});
    registry.Dispatch(CacheExpandedFavoritePlayerAction{b});
    registry.Dispatch(CacheExpandedFavoritePlayerAction{CardWithId("a")});
    // The reference is kept over the dispatch below and has to show the cleared cache, so it
    // relies on the store changing its state in place.
    const auto& favorites = registry.GetState<FavoritePlayersState>();
    // The cache keeps all three entries, repeats included. Repeats are dropped when the two lists
    // are joined, both the same object twice and a new card whose id is already listed.
    EXPECT_EQ(favorites.CachedExpandedFavoritePlayers->size(), 3U);
    EXPECT_EQ(favorites.FavoritesAndCachedFavorites(), (std::vector{a, b}));
    registry.Dispatch(ClearFavoritesCacheAction{});
    EXPECT_EQ(favorites.FavoritesAndCachedFavorites(), (std::vector{a}));
}

TEST_F(TransferMarketStateTest, ClosingTheSearchResetsEveryFilterButTheAdvancedSwitch) {
    registry.Dispatch(TransferMarketSearchScreenAdvancedFiltersButtonClickedAction{});
    registry.Dispatch(TransferMarketSearchMinFilterValueInputAction{MinMaxFilterType::Ovr, 90});
    registry.Dispatch(TransferMarketStatFilterAttributeInputAction{1, PlayerAttributeId::Stamina});
    registry.Dispatch(TransferMarketStatFilterAttributeValueInputAction{1, {60, 80}});
    // Another attribute in the slot starts from no range, not from the range of the one it replaces.
    registry.Dispatch(TransferMarketStatFilterAttributeInputAction{1, PlayerAttributeId::Vision});
    EXPECT_EQ(Market().StatFilterStatsValues.at(1), TransferMarketState::NoStatRange);
    registry.Dispatch(TransferMarketStatFilterAttributeValueInputAction{1, {60, 80}});
    registry.Dispatch(SearchSelectedTraitUpdateAction{5});
    EXPECT_EQ(Market().SearchScreenTraitsFilter.SelectedTraitsIds, SearchScreenTraitsFilter::EmptySlots)
        << "no slot is being chosen for";
    registry.Dispatch(SearchTraitsFilterIndexUpdateAction{2});
    registry.Dispatch(SearchSelectedTraitUpdateAction{5});
    EXPECT_EQ(Market().SearchScreenTraitsFilter.SelectedTraitsIds.at(2), 5);
    registry.Dispatch(SearchSelectedLeagueAndTeamsUpdateAction{13, {1, 2}});
    // Opening the screen keeps a filter that was set before, as the 90 shows; it is closing that
    // clears them.
    registry.Dispatch(TransferMarketSearchScreenOpenedAction{});
    EXPECT_EQ(Market().MinFiltersValues.at(MinMaxFilterType::Ovr), 90);

    registry.Dispatch(TransferMarketSearchScreenClosedAction{});
    EXPECT_FALSE(Market().IsSearchScreenOpen.Get());
    EXPECT_TRUE(Market().AdvancedSearchFiltersActive);
    EXPECT_TRUE(Market().MinFiltersValues.empty());
    EXPECT_EQ(Market().StatFilterSelection.at(1), PlayerAttributeId::None);
    EXPECT_EQ(Market().StatFilterStatsValues.at(1), TransferMarketState::NoStatRange);
    EXPECT_EQ(Market().SearchScreenTraitsFilter.SelectedTraitsIds, SearchScreenTraitsFilter::EmptySlots);
    EXPECT_EQ(Market().SearchScreenTeamAndLeagueFilter.SelectedLeagueId, NoSearchSelection);
    EXPECT_TRUE(Market().SearchScreenTeamAndLeagueFilter.SelectedTeamsIds.empty());

    // Confirming no colour while none is chosen changes nothing, the category included.
    registry.Dispatch(SearchTeamColorPopupConfirmedAction{.SelectedCategoryId = 2});
    EXPECT_EQ(Market().SearchScreenTeamColorFilter.SelectedCategoryId, -1);
}

TEST_F(TransferMarketStateTest, OnlyTheTabBarChangesATabOnceOneHasBeenSet) {
    // No tab has been set yet, so this first action counts even without the flag; the later one
    // for tab 1 does not.
    registry.Dispatch(TransferMarketActiveTabIndexAction{TransferMarketActiveTabIndexAction::OrdersTab});
    EXPECT_EQ(Market().TransferMarketActiveTabIndex, 3);
    registry.Dispatch(TransferMarketActiveTabIndexAction{1});
    EXPECT_EQ(Market().TransferMarketActiveTabIndex, 3);
    registry.Dispatch(TransferMarketActiveTabIndexAction{2, true});
    EXPECT_EQ(Market().TransferMarketActiveTabIndex, 2);
    // Goes back to 0 and also counts as never set, so the next action without the flag is taken
    // again.
    registry.Dispatch(ResetTransferMarketActiveTabIndexAction{});
    EXPECT_EQ(Market().TransferMarketActiveTabIndex, 0);
    registry.Dispatch(TransferMarketActiveTabIndexAction{TransferMarketActiveTabIndexAction::OrdersTab});
    EXPECT_EQ(Market().TransferMarketActiveTabIndex, 3);

    registry.Dispatch(OrdersTabRequestedAction{});
    EXPECT_TRUE(Market().OrdersTabRequested);
    registry.Dispatch(OrdersTabOpenedAction{});
    EXPECT_FALSE(Market().OrdersTabRequested);
}

} // namespace
} // namespace VEXO::Game
