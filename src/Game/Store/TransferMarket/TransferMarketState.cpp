/*
 * Turns the market's actions into changes of one state that holds the orders, price summaries,
 * sale progress, open tab and search filters. On activation the store binds action types to small
 * reducers, grouped by subject, while the state's own methods do the work that several reducers
 * share, such as storing summaries and clearing filters. Some fields are only right together and
 * are written together: an attribute and its range, the tab index and its lock. Large sets of old
 * price records are handed to a worker to be freed, so the frame doesn't pay for them.
 */
#include "Game/Store/TransferMarket/TransferMarketState.h"

#include "Engine/Tasks/FreedOnWorker.h"
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>

namespace VEXO::Game {

// A snapshot of ids in the form that `BuyOrdersPlacedSince` takes as `before`; it must be taken
// before the list of buy orders is refreshed.
std::set<std::string> TransferMarketState::BuyOrderIds() const {
    std::set<std::string> ids;
    for (const auto& order : ServerBuyOrders)
        ids.insert(order->Id);
    return ids;
}

// Finds new orders by comparing ids. If `before` holds a and b, and the orders are now a, b and c,
// then c is returned, provided its player is among `spids`. The result keeps the order of
// `ServerBuyOrders`, and is empty until that list has been updated.
std::vector<Ref<Server::TradeBuyOrder>>
TransferMarketState::BuyOrdersPlacedSince(const std::set<std::string>& before,
                                          const std::set<std::int64_t>& spids) const {
    std::vector<Ref<Server::TradeBuyOrder>> placed;
    for (const auto& order : ServerBuyOrders) {
        if (spids.contains(order->Spid) && !before.contains(order->Id))
            placed.push_back(order);
    }
    return placed;
}

// Sell orders come first, then buy orders. The list is a new one, so a caller may sort or cut it
// without disturbing the two that the state keeps.
OrderList TransferMarketState::GroupedOrders() const {
    OrderList orders(GroupedExpandedSellOrders->begin(), GroupedExpandedSellOrders->end());
    orders.insert(orders.end(), GroupedExpandedBuyOrders->begin(), GroupedExpandedBuyOrders->end());
    return orders;
}

// Stores the selected player's part of the data and then the bulk part. The order summaries carry
// no use without the base summary, whose `Spid` is the key they are filed under.
void TransferMarketState::UpdateSummaries(const TradeBasePriceSummaryData& data) {
    // Assigned even when null, so data without a base summary also takes away the previous
    // player's.
    SelectedPlayerBaseSummary = data.SelectedPlayerBasePriceSummary;
    if (SelectedPlayerBaseSummary && data.SelectedPlayerOrderSummaries) {
        auto& grades = OrderSummaries[SelectedPlayerBaseSummary->Spid];
        // The answer for a single player is complete, so his old grades go first; a grade missing
        // from the new answer would otherwise linger.
        grades.clear();
        for (const auto& summary : *data.SelectedPlayerOrderSummaries)
            grades.insert_or_assign(summary->Grade, summary);
    }
    UpdateBulkSummaries(data);
}

// The two halves are independent, and one that is absent leaves its old records in place. Base
// summaries are replaced as a whole, while order summaries are merged by player and grade.
void TransferMarketState::UpdateBulkSummaries(const TradeBasePriceSummaryData& data) {
    // A reserve of thousands asked again replaces as many records: those let go are freed on a worker, not in the
    // frame in which the new ones come.
    if (data.BulkPlayersPriceSummaries)
        LetGoOnWorker(std::exchange(BulkSaleBaseSummaries, *data.BulkPlayersPriceSummaries));
    if (!data.BulkPlayersOrderSummaries)
        return;
    // Holds on to the records that are pushed out, so that the loop itself doesn't drop the last
    // reference to any of them.
    std::vector<Ref<Server::OrderSummary>> replaced;
    for (const auto& summary : *data.BulkPlayersOrderSummaries) {
        // Summaries without a player id are filed together under 0.
        auto& grades = OrderSummaries[summary->Spid.value_or(0)];
        // A known grade is swapped in place. If grades 1 and 2 are kept and a new 2 arrives, the
        // old 2 moves to `replaced` and 1 stays untouched.
        if (auto* kept = grades.TryGet(summary->Grade))
            replaced.push_back(std::exchange(*kept, summary));
        else
            grades.insert_or_assign(summary->Grade, summary);
    }
    LetGoOnWorker(std::move(replaced));
}

// Clears what the player has chosen, not the lists he chooses from, and leaves the basic or
// advanced view as it is. With both maps empty, each range filter reads as having no stored
// bounds.
void TransferMarketState::ResetFilters() {
    MaxFiltersValues.clear();
    MinFiltersValues.clear();
    ClassFilterValue.clear();
    SelectedSearchPositions.clear();
    SearchScreenTeamAndLeagueFilter.Reset();
    SearchScreenNationAndContinentFilter.Reset();
    SearchScreenTraitsFilter.Reset();
    SearchScreenTeamColorFilter.Reset();
    BodyTypeFilterValue = BodyTypeFilter::AcceptAll;
    // Below 1, the value at which the search starts to filter by skill.
    SkillFilterValue = 0;
    // Attributes and ranges are reset as a pair, since a slot's range means nothing without its
    // attribute.
    StatFilterSelection = {PlayerAttributeId::None, PlayerAttributeId::None, PlayerAttributeId::None};
    StatFilterStatsValues = {NoStatRange, NoStatRange, NoStatRange};
}

using MarketState = TransferMarketState;

// Orders are kept in three forms, as received, expanded and grouped, and each form has its own
// action. Updating one doesn't touch the others, so they can differ until the later actions
// arrive.
void TransferMarketState::Store::RegisterOrders() {
    Register(
        [](const TradeSellOrdersUpdatedAction& action, MarketState& state) { state.ServerSellOrders = action.Data; });
    Register(
        [](const TradeBuyOrdersUpdatedAction& action, MarketState& state) { state.ServerBuyOrders = action.Data; });
    Register([](const TradeSellOrdersExpandedAction& action, MarketState& state) {
        state.ExpandedSellOrders = action.Data;
    });
    Register(
        [](const TradeBuyOrdersExpandedAction& action, MarketState& state) { state.ExpandedBuyOrders = action.Data; });
    // One list object for the state's life, refilled in place: the orders tab holds on to it.
    Register([](const ExpandedSellOrdersGroupedAction& action, MarketState& state) {
        auto& orders = state.GroupedExpandedSellOrders.GetForChange();
        orders.assign(action.Data.begin(), action.Data.end());
    });
    // Refilled in place like the sell orders; assigning a new list object would leave a holder of
    // the old one with outdated orders.
    Register([](const ExpandedBuyOrdersGroupedAction& action, MarketState& state) {
        auto& orders = state.GroupedExpandedBuyOrders.GetForChange();
        orders.assign(action.Data.begin(), action.Data.end());
    });
}

void TransferMarketState::Store::RegisterPopularPlayers() {
    Register([](const TradePopularPlayersUpdatedAction& action, MarketState& state) {
        state.TradePopularPlayers = action.Data;
    });
    // The expanded list is what ends a failure; the plain list arriving alone leaves the flag as
    // it was.
    Register([](const TradePopularPlayersExpandedAction& action, MarketState& state) {
        state.TradePopularPlayersExpanded = action.Data;
        state.PopularPlayersFetchFailed = false;
    });
    Register<TradePopularPlayersFetchFailedAction>([](MarketState& state) { state.PopularPlayersFetchFailed = true; });
    // The flag drops as soon as a retry is asked for, not when it is answered, and a second
    // failure raises it again.
    Register<TradePopularPlayersRetryRequestedAction>(
        [](MarketState& state) { state.PopularPlayersFetchFailed = false; });
    // Both forms of the list are dropped together, so that neither is left without the other.
    Register<GameModeSelectionScreenOpenedAction>([](MarketState& state) {
        state.TradePopularPlayers = nullptr;
        state.TradePopularPlayersExpanded = nullptr;
        state.PopularPlayersFetchFailed = false;
    });
}

void TransferMarketState::Store::RegisterSummaries() {
    Register([](const TradeBasePriceSummaryUpdatedAction& action, MarketState& state) {
        state.UpdateSummaries(action.SummaryData);
    });
    // Raises the waiting flag when the bulk summaries are to come in a later action;
    // `BulkSaleSummariesUpdatedAction` takes it down again.
    Register([](const TradeBasePriceSummaryUpdatedForSalePopupAction& action, MarketState& state) {
        state.UpdateSummaries(action.SummaryData);
        state.BulkSaleSummariesAwaited = action.BulkToFollow;
    });
    // Runs only the bulk half, because the full update would overwrite the selected player's
    // summary with whatever this action has in its place.
    Register([](const BulkSaleSummariesUpdatedAction& action, MarketState& state) {
        state.UpdateBulkSummaries(action.SummaryData);
        state.BulkSaleSummariesAwaited = false;
    });
    // The bulk fields are left empty here, so the bulk summaries already stored stay as they are.
    Register([](const TransferMarketSellRestartOrderServerDataReceivedAction& action, MarketState& state) {
        state.UpdateSummaries(
            {.SelectedPlayerBasePriceSummary = action.PriceInfo, .SelectedPlayerOrderSummaries = action.OrderSummary});
    });
    // Removed when the data is asked for, so that the last player's price isn't there to be read
    // while the new one is on its way.
    Register<TransferMarketBuyPopUpDataRequestedAction>(
        [](MarketState& state) { state.SelectedPlayerBaseSummary = nullptr; });

    // Yesterday's prices belong to one set of daily data and go when it changes. The comparison
    // must come before the assignment, after which the two would be equal.
    Register([](const DailyBasePriceInfoUpdatedAction& action, MarketState& state) {
        if (action.Data != state.DailyBasePriceInfo)
            state.YesterdayPlayerBasePrices.clear();
        state.DailyBasePriceInfo = action.Data;
    });
    // Merged by player, so prices can arrive in portions. A null list changes nothing, and a
    // player who comes again takes the later price.
    Register([](const DailyBasePriceChanged& action, MarketState& state) {
        if (action.Prices)
            for (const auto& price : *action.Prices)
                state.YesterdayPlayerBasePrices.insert_or_assign(price->Spid, price->Price);
    });
}

void TransferMarketState::Store::RegisterSale() {
    // The price type goes back to `Fair` here, so a type picked for an earlier sale doesn't carry
    // over.
    Register<PlayerSellPopupScreenUpdateFinishedAction>(
        [](MarketState& state) { state.BulkSalePriceType = TransferOrderSellPriceType::Fair; });
    Register([](const SaleTypeSelected& action, MarketState& state) { state.BulkSalePriceType = action.SaleType; });
    // A click toggles. With room for 2 and two players selected, a click on a third does nothing,
    // while a click on one of the two still removes him, as removal is tried before the capacity
    // is looked at. `ssize` keeps the comparison signed, so a capacity of 0 or less admits nobody.
    Register([](const BulkSalePlayerClickedAction& action, MarketState& state) {
        auto& selected = state.BulkSellSelectedPlayers;
        if (const auto found = std::ranges::find(selected, action.Player); found != selected.end())
            selected.erase(found);
        else if (std::ssize(selected) < action.RemainingOrderCapacity)
            selected.push_back(action.Player);
    });
    Register<ClearBulkSalePlayersAction, PlayerSellPopupClosedAction>(
        [](MarketState& state) { state.BulkSellSelectedPlayers.clear(); });
    // A sale without a list of players, and also one whose list is empty, hides the bar: the share of nothing has no
    // value, and the bar would otherwise be drawn from a division by zero.
    Register([](const BulkSaleProgressAction& action, MarketState& state) {
        const auto& players = action.Result.PlayersToSell;
        // Both sides are cast first, as whole numbers would give 0 until the last player: 3 of 4
        // becomes 0.75.
        state.BulkSellProgress = players && !players->empty()
                                     ? static_cast<float>(action.Progress) / static_cast<float>(players->size())
                                     : MarketState::NoBulkSale;
    });
    // Completion leaves a full bar, not a hidden one; `NoBulkSale` is kept for a sale that was
    // cancelled or failed.
    Register<BulkSaleCompletedAction>([](MarketState& state) { state.BulkSellProgress = 1; });
    Register<BulkSaleCancelledAction, BulkSaleFailedAction>(
        [](MarketState& state) { state.BulkSellProgress = MarketState::NoBulkSale; });

    Register<TransferMarketRestartOrderRequestedAction>(
        [](MarketState& state) { state.BulkReorderingStatus = TransferMarketBulkReordering::InProgress; });
    // All three endings must be listed: one left out would keep the status at `InProgress`.
    Register<TransferMarketRestartOrderFinishedAction, TransferMarketRestartOrderFailedAction,
             TransferMarketRestartOrderCancelledAction>(
        [](MarketState& state) { state.BulkReorderingStatus = TransferMarketBulkReordering::NotReordering; });
}

// The request stays raised until the tab has really opened, so it isn't lost if it is made before
// the tab can respond.
void TransferMarketState::Store::RegisterTabs() {
    Register<OrdersTabRequestedAction>([](MarketState& state) { state.OrdersTabRequested = true; });
    Register<OrdersTabOpenedAction>([](MarketState& state) { state.OrdersTabRequested = false; });
}

void TransferMarketState::Store::RegisterSearchFilters() {
    Register<TransferMarketSearchScreenBasicFiltersButtonClickedAction>(
        [](MarketState& state) { state.AdvancedSearchFiltersActive = false; });
    Register<TransferMarketSearchScreenAdvancedFiltersButtonClickedAction>(
        [](MarketState& state) { state.AdvancedSearchFiltersActive = true; });
    Register<TransferMarketSearchScreenSearchStartedAction>(
        [](MarketState& state) { state.IsPlayerSearchInProgress = true; });
    // Marks the end of the database step only; the cards and their prices are still to come. The
    // search flow sends this action after a failed query too, so the flag doesn't stay raised.
    Register<TransferMarketSearchScreenSearchFinishedAction>(
        [](MarketState& state) { state.IsPlayerSearchInProgress = false; });
    Register([](const SearchScreenPositionsConfirmedAction& action, MarketState& state) {
        state.SelectedSearchPositions = action.Positions;
    });
    // The minimum and the maximum live in separate maps, so a range can be open on one side.
    // Setting a value again overwrites it.
    Register([](const TransferMarketSearchMinFilterValueInputAction& action, MarketState& state) {
        state.MinFiltersValues[action.FilterType] = action.Min;
    });
    Register([](const TransferMarketSearchMaxFilterValueInputAction& action, MarketState& state) {
        state.MaxFiltersValues[action.FilterType] = action.Max;
    });
    Register([](const TransferMarketClassFilterSelectedClassesInputAction& action, MarketState& state) {
        state.ClassFilterValue = action.SelectedClassesIds;
    });
    Register([](const TransferMarketBodyTypeFilterInputAction& action, MarketState& state) {
        state.BodyTypeFilterValue = action.SelectedBodyType;
    });
    Register([](const TransferMarketSkillFilterInputAction& action, MarketState& state) {
        state.SkillFilterValue = action.SelectedSkillLevel;
    });
    // The old range was meant for the previous attribute, so choosing another one clears it. `at`
    // throws on an index outside the slots instead of writing past them.
    Register([](const TransferMarketStatFilterAttributeInputAction& action, MarketState& state) {
        state.StatFilterSelection.at(action.Index) = action.SelectedAttributeId;
        state.StatFilterStatsValues.at(action.Index) = MarketState::NoStatRange;
    });
    Register([](const TransferMarketStatFilterAttributeValueInputAction& action, MarketState& state) {
        state.StatFilterStatsValues.at(action.Index) = action.Value;
    });
}

void TransferMarketState::Store::RegisterSearchLookups() {
    // The filters are values, so a lookup's answer replaces its list and leaves the choice as it was.
    Register([](const SearchLeaguesUpdateAction& action, MarketState& state) {
        state.SearchScreenTeamAndLeagueFilter.LeaguesIds = action.LeaguesIds;
    });
    Register([](const SearchTeamsUpdateAction& action, MarketState& state) {
        state.SearchScreenTeamAndLeagueFilter.TeamsIds = action.TeamsIds;
    });
    // League and teams are written together, so teams picked under one league don't remain beside
    // another.
    Register([](const SearchSelectedLeagueAndTeamsUpdateAction& action, MarketState& state) {
        state.SearchScreenTeamAndLeagueFilter.SelectedLeagueId = action.SelectedLeagueId;
        state.SearchScreenTeamAndLeagueFilter.SelectedTeamsIds = action.SelectedTeamsIds;
    });
    Register([](const SearchContinentsUpdateAction& action, MarketState& state) {
        state.SearchScreenNationAndContinentFilter.ContinentsIds = action.ContinentsIds;
    });
    Register([](const SearchNationsUpdateAction& action, MarketState& state) {
        state.SearchScreenNationAndContinentFilter.NationsIds = action.NationsIds;
    });
    Register([](const SearchSelectedContinentAndNationUpdateAction& action, MarketState& state) {
        state.SearchScreenNationAndContinentFilter.SelectedContinentId = action.SelectedContinentId;
        state.SearchScreenNationAndContinentFilter.SelectedNationId = action.SelectedNationId;
    });
    Register([](const SearchTraitsUpdateAction& action, MarketState& state) {
        state.SearchScreenTraitsFilter.Traits = action.Traits;
    });
    // Picks the slot that the next `SearchSelectedTraitUpdateAction` writes to, so it must come
    // first.
    Register([](const SearchTraitsFilterIndexUpdateAction& action, MarketState& state) {
        state.SearchScreenTraitsFilter.TraitsFilterIndex = action.TraitsFilterIndex;
    });
    Register([](const SearchSelectedTraitUpdateAction& action, MarketState& state) {
        auto& filter = state.SearchScreenTraitsFilter;
        // With no slot being chosen for, the trait is ignored. With slot 1 open, trait 42 turns
        // {-1, -1, -1} into {-1, 42, -1}; sending -1 as the trait empties the slot again.
        if (filter.TraitsFilterIndex != -1)
            filter.SelectedTraitsIds.at(filter.TraitsFilterIndex) = action.SelectedTraitId;
    });
    // Builds the whole group anew. The fields not named take their defaults, so the category and
    // type go back to -1 and the colour to null, and the popup starts from no choice.
    Register([](const SearchTeamColorPopupDataUpdateAction& action, MarketState& state) {
        state.SearchScreenTeamColorFilter = {.AllParsedTeamColorBoosts = action.AllParsedTeamColorBoosts,
                                             .CategoriesIds = action.CategoriesIds,
                                             .TypesIdsToCategoriesIdsMap = action.TypesIdsToCategoriesIdsMap};
    });
    Register([](const SearchTeamColorPopupConfirmedAction& action, MarketState& state) {
        // No colour counts as id 0, so two empty choices compare as equal without a null being
        // dereferenced.
        const auto idOf = [](const Ref<const TeamColorFilter>& filter) {
            return filter ? filter->ServerTeamColorData().Id : 0;
        };
        auto& current = state.SearchScreenTeamColorFilter;
        // Confirming the colour already in force changes nothing, and the stored category and type
        // stay as well.
        if (idOf(current.SelectedTeamColorFilter) == idOf(action.SelectedTeamColorFilter))
            return;
        // Copied first to carry over the colours, categories and types, which the confirmation
        // doesn't bring.
        auto filter = current;
        filter.SelectedCategoryId = action.SelectedCategoryId;
        filter.SelectedTypeId = action.SelectedTypeId;
        filter.SelectedTeamColorFilter = action.SelectedTeamColorFilter;
        current = std::move(filter);
    });
    Register<SearchTeamColorResetFilterAction>([](MarketState& state) { state.SearchScreenTeamColorFilter.Reset(); });
}

void TransferMarketState::Store::OnActivated() {
    RegisterOrders();
    RegisterPopularPlayers();
    RegisterSummaries();
    RegisterSale();
    RegisterTabs();
    RegisterSearchFilters();
    RegisterSearchLookups();

    // The first index is taken from any source, and after that only the tab bar may change it. If
    // 1 comes first from elsewhere it is used; a later 2 is ignored unless it has `FromTabBar`.
    Register([](const TransferMarketActiveTabIndexAction& action, TransferMarketState& state) {
        if (state._transferMarketActiveTabIndexUpdated && !action.FromTabBar)
            return;
        state.TransferMarketActiveTabIndex = action.ActiveTabIndex;
        state._transferMarketActiveTabIndexUpdated = true;
    });
    // Lowers the lock along with the index, so that the next action can set a starting tab again,
    // whatever its source.
    Register<ResetTransferMarketActiveTabIndexAction, GameModeChangedAction>([](TransferMarketState& state) {
        state.TransferMarketActiveTabIndex = 0;
        state._transferMarketActiveTabIndexUpdated = false;
    });

    Register<TransferMarketSearchScreenOpenedAction>(
        [](TransferMarketState& state) { state.IsSearchScreenOpen = true; });
    // Closing the screen also forgets the filters, so it opens the next time with none set.
    Register<TransferMarketSearchScreenClosedAction>([](TransferMarketState& state) {
        state.IsSearchScreenOpen = false;
        state.ResetFilters();
    });
    Register<TransferMarketSearchBarResetButtonClickedAction>([](TransferMarketState& state) { state.ResetFilters(); });
    // Showing a menu tab only marks the screen as not open; the filters are left alone.
    Register<MenuShowTabAction>([](TransferMarketState& state) { state.IsSearchScreenOpen = false; });
}

} // namespace VEXO::Game
