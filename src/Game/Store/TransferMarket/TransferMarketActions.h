#pragma once

#include "Engine/Base/Ref.h"
#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Game/TransferMarket/MarketSummaries.h"

#include <set>
#include <vector>

namespace VEXO::SQLite {
struct PlayerLp;
}

namespace VEXO::Server {
struct DailyBasePriceInfo;
struct StaticPLAYERTRAIT;
struct TradePopularPlayers;
} // namespace VEXO::Server

namespace VEXO::Game {

struct PlayerExpanded;
struct ItemExpanded;
struct TeamSquadData;
class PlayersQuery;
class TeamColorFilter;

// The flow as a whole.

/// The server has orders waiting to be settled.
struct RequestQueueProcessApiAction {};
/// The orders tab wants the latest orders.
struct RequestOrdersRefreshAction {};
/// Shows a market failure in a popup with one button.
struct TransferMarketFlowErrorAction {
    std::string ErrorKey;
};

// Daily base prices.

/// The version of the daily base prices that the server prices by.
struct DailyBasePriceInfoUpdatedAction {
    Ref<Server::DailyBasePriceInfo> Data;
};
/// Yesterday's base prices of some players.
struct DailyBasePriceChanged {
    std::optional<std::vector<Ref<Server::DailyBasePrice>>> Prices;
};

// The user's orders, from the server's records to the groups that the orders tab shows.

struct TradeSellOrdersUpdatedAction {
    std::vector<Ref<Server::TradeSellOrder>> Data;
};
struct TradeBuyOrdersUpdatedAction {
    std::vector<Ref<Server::TradeBuyOrder>> Data;
};
struct TradeSellOrdersExpandedAction {
    SellOrderList Data;
};
struct TradeBuyOrdersExpandedAction {
    BuyOrderList Data;
};
struct GroupExpandedSellOrdersAction {};
struct GroupExpandedBuyOrdersAction {};
/// The heads of the groups.
struct ExpandedSellOrdersGroupedAction {
    SellOrderList Data;
};
struct ExpandedBuyOrdersGroupedAction {
    BuyOrderList Data;
};
/// Each second: expires what has run out.
struct HandleBuyOrdersExpirationAction {};
struct HandleSellOrdersExpirationAction {};

// Popular players.

struct TradePopularPlayersUpdatedAction {
    Ref<Server::TradePopularPlayers> Data;
};
struct TradePopularPlayersExpandedAction {
    Ref<TradePopularPlayersExpanded> Data;
};
struct TradePopularPlayersTabOpenedAction {};
/// The fetch was refused or lost, and no record has come: the tiles stop waiting.
struct TradePopularPlayersFetchFailedAction {};
/// A tile that told of the failure was tapped: fetch again.
struct TradePopularPlayersRetryRequestedAction {};

// Price summaries.

/// The buy popup opens for a card at a grade; its old summary goes.
struct TransferMarketBuyPopUpDataRequestedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
};
/// The buy popup's grade changed.
struct TradeBasePriceSummaryUpdateRequestedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
};
struct TradeBasePriceSummaryUpdatedAction {
    TradeBasePriceSummaryData SummaryData;
};
/// The sale popup's card has its book and price; with `BulkToFollow`, the bulk tab waits for its cards' own.
struct TradeBasePriceSummaryUpdatedForSalePopupAction {
    TradeBasePriceSummaryData SummaryData;
    bool BulkToFollow = false;
};
/// The books and prices of every card that the sale popup's bulk tab may offer (none of them if a request failed).
struct BulkSaleSummariesUpdatedAction {
    TradeBasePriceSummaryData SummaryData;
};

// The market screen's tabs.

struct TransferMarketActiveTabIndexAction {
    static constexpr int PopularTab = 0;
    static constexpr int OwnedTab = 1;
    static constexpr int FavoritesTab = 2;
    static constexpr int OrdersTab = 3;

    int ActiveTabIndex = 0;
    /// Once a tab has been chosen, only the tab bar can choose another.
    bool FromTabBar = false;
};
struct ResetTransferMarketActiveTabIndexAction {};
/// A popup asks the market screen for the orders tab.
struct OrdersTabRequestedAction {};
/// The market screen has served that request.
struct OrdersTabOpenedAction {};

// Buying.

/// Shows a card's base price at every grade; from the buy popup, the callback switches it to the grade chosen.
struct TransferMarketCraftInfoPopupRequestedAction {
    Ref<PlayerExpanded> Player;
    Ref<TeamSquadData> TeamSquadData;
    bool IsBuy = false;
    std::function<void(std::int64_t grade)> BuyButtonClickedCallback;
};

/// Any screen starts buying a card with this.
struct TransferMarketBuyPopUpRequestedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    TransferOrderSource Source = TransferOrderSource::Search;
};

// Selling.

/// Opens the sale of an owned card; a card in intensive training is asked about first.
struct PlayerScrollItemSellButtonClickedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    /// The cards that a bulk sale may offer with it.
    std::vector<Ref<PlayerExpanded>> BulkSalePlayers;
    TransferOrderSellPlace OrderSource = TransferOrderSellPlace::TradeOwn;
};
struct PlayerSellPopupClosedAction {
    TransferMarketPopUpSaleConfig::Result Result;
    Ref<PlayerExpanded> Player;
    TransferOrderSellPlace OrderSource = TransferOrderSellPlace::TradeOwn;
};
struct SaleTypeSelected {
    TransferOrderSellPriceType SaleType = TransferOrderSellPriceType::Fair;
};
struct BulkSalePlayerClickedAction {
    Ref<PlayerExpanded> Player;
    int RemainingOrderCapacity = 0;
};
struct ClearBulkSalePlayersAction {};
/// `Progress` of the result's players have been offered.
struct BulkSaleProgressAction {
    TransferMarketPopUpSaleConfig::Result Result;
    TransferOrderSellPlace OrderSource = TransferOrderSellPlace::TradeOwn;
    int Progress = 0;
    /// A batch before failed to reach the server: the run goes on, and ends as failed.
    bool BatchFailed = false;
};
struct BulkSaleCompletedAction {};
struct BulkSaleCancelledAction {};
struct BulkSaleFailedAction {};
/// The summaries of a card to sell could not be had.
struct FailureToOpenPlayerSellPopupAction {};

// Collecting what sold.

/// A receive popup asks which coupon lowers the fee of one order. The popup's callbacks are called only while it
/// lives.
struct TransferMarketChooseCouponRequestedAction {
    int VipLvl = 0;
    std::string OrderId;
    BigInteger Price;
    std::vector<Ref<ItemExpanded>> Coupons;
    std::optional<std::string> SelectedCouponItemId;
    std::int64_t Spid = 0;
    std::function<void(Ref<TransferMarketSelectCouponItemData>)> CouponApplyHandler;
    std::function<std::int64_t(const ItemExpanded&)> CouponCounter;
};

// Cancelling and listing again.

/// Cancels every order of the row.
struct TransferMarketCancelOrderRequestedAction {
    Ref<IExpandedOrder> Order;
};
/// Lists the expired orders of the row again.
struct TransferMarketRestartOrderRequestedAction {
    Ref<IExpandedOrder> Order;
};
struct TransferMarketBuyRestartOrderRequestedAction {
    Ref<IExpandedOrder> Order;
};
struct TransferMarketSellRestartOrderServerDataReceivedAction {
    Ref<Server::BasePriceSummary> PriceInfo;
    std::vector<Ref<Server::OrderSummary>> OrderSummary;
    Ref<IExpandedOrder> RestartOrder;
};
struct TransferMarketRestartOrderFinishedAction {};
struct TransferMarketRestartOrderFailedAction {};
struct TransferMarketRestartOrderCancelledAction {};

// Collecting what the market produced.

/// The proceeds of one completed sale.
struct TransferMarketReceiveBpPopupRequestedAction {
    Ref<IExpandedOrder> Order;
};
struct TransferMarketReceiveAllBpPopupRequestedAction {};
/// The cards of one group of completed purchases.
struct TransferMarketReceivePlayersPopupRequestedAction {
    Ref<IExpandedOrder> Order;
};
struct TransferMarketReceiveAllPlayersPopupRequestedAction {};

// The search screen.

struct TransferMarketSearchScreenOpenedAction {};
struct TransferMarketSearchScreenClosedAction {};
struct TransferMarketSearchScreenBasicFiltersButtonClickedAction {};
struct TransferMarketSearchScreenAdvancedFiltersButtonClickedAction {};
/// The confirm button; the name is the search bar's sanitized text, perhaps empty.
struct TransferMarketSearchScreenSearchStartedAction {
    std::string SanitizedInputString;
};
/// The local query is done. A query that failed finishes with no rows.
struct TransferMarketSearchScreenSearchFinishedAction {
    /// As it was built and run; it knows the rating and craft ranges.
    Ref<const PlayersQuery> OriginalQuery;
    std::vector<Ref<SQLite::PlayerLp>> Results;
};
struct TransferMarketSearchBarResetButtonClickedAction {};
struct SearchScreenPositionsConfirmedAction {
    std::set<PlayerPosition> Positions;
};
struct TransferMarketSearchMinFilterValueInputAction {
    MinMaxFilterType FilterType = MinMaxFilterType::Ovr;
    std::optional<int> Min;
};
struct TransferMarketSearchMaxFilterValueInputAction {
    MinMaxFilterType FilterType = MinMaxFilterType::Ovr;
    std::optional<int> Max;
};
struct TransferMarketClassFilterSelectedClassesInputAction {
    std::set<std::int64_t> SelectedClassesIds;
};
struct TransferMarketBodyTypeFilterInputAction {
    BodyTypeFilter SelectedBodyType = BodyTypeFilter::AcceptAll;
};
struct TransferMarketSkillFilterInputAction {
    int SelectedSkillLevel = 0;
};
/// `Index` is one of the three stat filters.
struct TransferMarketStatFilterAttributeInputAction {
    int Index = 0;
    PlayerAttributeId SelectedAttributeId = PlayerAttributeId::None;
};
struct TransferMarketStatFilterAttributeValueInputAction {
    int Index = 0;
    std::pair<int, int> Value = {-1, -1};
};

// The search's lookups: a request, and the update that answers it.

/// -1 is any country.
struct SearchLeaguesIdsRequestedAction {
    std::int64_t NationId = -1;
};
struct SearchLeaguesUpdateAction {
    std::vector<std::int64_t> LeaguesIds;
};
struct SearchTeamsRequestedAction {
    std::int64_t NationId = -1;
    std::int64_t LeagueId = -1;
};
struct SearchTeamsUpdateAction {
    std::vector<std::int64_t> TeamsIds;
};
struct SearchSelectedLeagueAndTeamsUpdateAction {
    std::int64_t SelectedLeagueId = -1;
    std::set<std::int64_t> SelectedTeamsIds;
};
struct SearchContinentsRequestedAction {};
struct SearchContinentsUpdateAction {
    std::vector<std::int32_t> ContinentsIds;
};
/// -1 is every continent.
struct SearchNationsRequestedAction {
    std::int32_t ContinentId = -1;
};
struct SearchNationsUpdateAction {
    std::vector<std::int64_t> NationsIds;
};
struct SearchSelectedContinentAndNationUpdateAction {
    std::int32_t SelectedContinentId = -1;
    std::int64_t SelectedNationId = -1;
};
struct SearchTraitsRequestedAction {};
struct SearchTraitsUpdateAction {
    std::vector<Ref<Server::StaticPLAYERTRAIT>> Traits;
};
struct SearchTraitsFilterIndexUpdateAction {
    int TraitsFilterIndex = -1;
};
struct SearchSelectedTraitUpdateAction {
    int SelectedTraitId = -1;
};
struct SearchTeamColorPopupRequestedAction {};
struct SearchTeamColorPopupDataUpdateAction {
    Ref<const OrderedMap<std::int64_t, Ref<const TeamColorFilter>>> AllParsedTeamColorBoosts;
    std::vector<TeamColorCategoryEnum> CategoriesIds;
    Ref<const OrderedMap<int, std::vector<int>>> TypesIdsToCategoriesIdsMap;
};
struct SearchTeamColorPopupConfirmedAction {
    int SelectedCategoryId = -1;
    int SelectedTypeId = -1;
    Ref<const TeamColorFilter> SelectedTeamColorFilter;
};
struct SearchTeamColorResetFilterAction {};

} // namespace VEXO::Game
