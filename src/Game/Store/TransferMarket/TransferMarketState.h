#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/Store/TransferMarket/TransferMarketSearchFilters.h"

#include <array>
#include <map>
#include <set>

namespace VEXO::Game {

/// Whether expired orders are being listed again.
enum class TransferMarketBulkReordering { InProgress, NotReordering };

/// Everything that the market's screens show and its flow works from. Only its store's reducers change it.
struct TransferMarketState : Core::Store::BaseState {
    class Store;

    static constexpr auto DataGroupSearchScreenVisibility = "DataGroupSearchScreenVisibility";
    static constexpr auto DataGroupPopularPlayersExpanded = "DataGroupPopularPlayersExpanded";
    static constexpr auto BulkSellGroup = "BulkSellGroup";
    static constexpr auto OrdersTabGroup = "OrdersTabGroup";
    static constexpr float NoBulkSale = TransferMarketConstants::HideProgressBarConstant;

    using StatRange = std::pair<int, int>;
    static constexpr StatRange NoStatRange = {-1, -1};
    static constexpr int StatFilterCount = 3;

    /// All sell groups, then all buy groups.
    OrderList GroupedOrders() const;

    /// The user's orders, as the server last sent them.
    std::vector<Ref<Server::TradeSellOrder>> ServerSellOrders;
    std::vector<Ref<Server::TradeBuyOrder>> ServerBuyOrders;
    std::set<std::string> BuyOrderIds() const;
    /// The buy orders of one of `spids` that are held now and were not among `before`: those of a buy whose answer was
    /// lost, once the account's reload has brought them.
    std::vector<Ref<Server::TradeBuyOrder>> BuyOrdersPlacedSince(const std::set<std::string>& before,
                                                                 const std::set<std::int64_t>& spids) const;
    /// One view for each server order that has a card.
    SellOrderList ExpandedSellOrders;
    BuyOrderList ExpandedBuyOrders;
    /// The heads of the groups of equal orders.
    DataGroup<SellOrderList> GroupedExpandedSellOrders{this, OrdersTabGroup};
    DataGroup<BuyOrderList> GroupedExpandedBuyOrders{this, OrdersTabGroup};
    /// The order books, by spid and then by grade.
    OrderSummaryMap OrderSummaries;

    Ref<Server::TradePopularPlayers> TradePopularPlayers;
    /// The popular players as cards.
    DataGroup<Ref<Game::TradePopularPlayersExpanded>> TradePopularPlayersExpanded{this,
                                                                                  DataGroupPopularPlayersExpanded};
    /// The last fetch failed and nothing has come since, so nothing is on its way.
    DataGroup<bool> PopularPlayersFetchFailed{this, DataGroupPopularPlayersExpanded};

    /// The base price and limits of the card that a popup is about.
    Ref<Server::BasePriceSummary> SelectedPlayerBaseSummary;
    std::vector<Ref<Server::BasePriceSummary>> BulkSaleBaseSummaries;
    /// The sale popup's bulk tab still waits for the books and prices of its cards.
    bool BulkSaleSummariesAwaited = false;

    DataGroup<bool> IsSearchScreenOpen{this, DataGroupSearchScreenVisibility};
    bool AdvancedSearchFiltersActive = false;
    Game::SearchScreenTeamAndLeagueFilter SearchScreenTeamAndLeagueFilter;
    Game::SearchScreenNationAndContinentFilter SearchScreenNationAndContinentFilter;
    Game::SearchScreenTraitsFilter SearchScreenTraitsFilter;
    Game::SearchScreenTeamColorFilter SearchScreenTeamColorFilter;

    /// None until the sale popup has shown.
    std::optional<TransferOrderSellPriceType> BulkSalePriceType;
    bool OrdersTabRequested = false;
    /// None until the server has named one.
    Ref<Server::DailyBasePriceInfo> DailyBasePriceInfo;
    /// Yesterday's base price of each player, for the current `DailyBasePriceInfo`.
    OrderedMap<std::int64_t, std::int64_t> YesterdayPlayerBasePrices;
    bool IsPlayerSearchInProgress = false;
    DataGroup<TransferMarketBulkReordering> BulkReorderingStatus{this, OrdersTabGroup,
                                                                 TransferMarketBulkReordering::NotReordering};
    /// In the order of choice.
    std::vector<Ref<PlayerExpanded>> BulkSellSelectedPlayers;
    /// The share of a running bulk sale that is done; 1 when it has completed, and `NoBulkSale` when none runs.
    DataGroup<float> BulkSellProgress{this, BulkSellGroup, NoBulkSale};

    std::set<PlayerPosition> SelectedSearchPositions;
    std::map<MinMaxFilterType, std::optional<int>> MinFiltersValues;
    std::map<MinMaxFilterType, std::optional<int>> MaxFiltersValues;
    std::set<std::int64_t> ClassFilterValue;
    BodyTypeFilter BodyTypeFilterValue = BodyTypeFilter::AcceptAll;
    int SkillFilterValue = 0;
    std::array<PlayerAttributeId, StatFilterCount> StatFilterSelection = {
        PlayerAttributeId::None, PlayerAttributeId::None, PlayerAttributeId::None};
    std::array<StatRange, StatFilterCount> StatFilterStatsValues = {NoStatRange, NoStatRange, NoStatRange};

    /// Popular 0, owned 1, favourites 2, orders 3.
    int TransferMarketActiveTabIndex = 0;

private:
    friend class Store;
    void UpdateSummaries(const TradeBasePriceSummaryData& data);
    /// Only the bulk sale's cards' books and prices, leaving the selected card's as they are.
    void UpdateBulkSummaries(const TradeBasePriceSummaryData& data);
    void ResetFilters();

    bool _transferMarketActiveTabIndexUpdated = false;
};

class TransferMarketState::Store final : public Core::Store::BaseStore<TransferMarketState> {
    void OnActivated() override;
    void RegisterOrders();
    void RegisterPopularPlayers();
    void RegisterSummaries();
    void RegisterSale();
    void RegisterTabs();
    void RegisterSearchFilters();
    void RegisterSearchLookups();
};

} // namespace VEXO::Game
