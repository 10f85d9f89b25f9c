/*
 * Finds the cards that the agent popups offer for sale. The plain search and the exchange search
 * start from the local database and then ask the server for prices; the filtered search and the
 * crafting search start from pages of market prices and then look up the matching database rows.
 * Both ways end in cards that carry their price in ServerPlayer->BasePrice, returned in a ready
 * action. The handlers read the blacklist, the live performance data and the static data from
 * other states, and the database queries rely on the setup made once static data has loaded.
 */
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/Crafting/CraftingSqlApi.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/MarketCards.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;

namespace {

TransferApi& Api() {
    return ServiceLocator::Get<TransferApi>();
}

/// The server's blacklist; until it has come, nobody is left out.
Server::BlackList BlackListOf(const PlayersState& players) {
    const auto& info = players.BlacklistedPlayers;
    return info && info->BlackList ? *info->BlackList : Server::BlackList{};
}

// Prices are kept as decimal text, so a zero price is the string "0". A card whose price never
// arrived counts as not purchasable either.
bool IsPurchasable(const PlayerExpanded& card) {
    return card.BasePrice() && *card.BasePrice() != "0";
}

/// Lists a card at its price on the market; true once the list is full.
bool AppendPriced(PlayerList& results, const Ref<PlayerExpanded>& card, const Server::PlayerBasePrice& price) {
    // The card is shared by reference, so the price is written into the very object that goes into
    // the list.
    card->ServerPlayer->BasePrice = price.Price.ToString();
    results.push_back(card);
    return std::ssize(results) >= AgentPlayerSelectPopupFlow::MobileLimit;
}

} // namespace

void AgentPlayerSelectPopupFlow::OnActivated() {
    Register<StaticDataLoadingFinishedAction>(&AgentPlayerSelectPopupFlow::OnStaticDataLoadingFinished);
    Register(&AgentPlayerSelectPopupFlow::OnPrepareAgentPlayerSelectPopupBuyData);
    Register(&AgentPlayerSelectPopupFlow::OnPrepareFilteredAgentPlayerSelectPopupBuyData);
    Register(&AgentPlayerSelectPopupFlow::OnAgentPlayerSelectPopupBuyHandleSearchRetry);
    Register(&AgentPlayerSelectPopupFlow::OnCraftingPrepareFilteredPlayers);
    Register(&AgentPlayerSelectPopupFlow::OnPlayerExchangeUpdatePurchasePlayersList);
    Register(&AgentPlayerSelectPopupFlow::OnAgentPlayerSelectBuyPopUpRequested);
    Register(&AgentPlayerSelectPopupFlow::OnAgentPlayerSelectBulkPurchaseRequested);
}

// Has to wait for the static data, since the craft rewards that the queries work with come from
// there.
void AgentPlayerSelectPopupFlow::OnStaticDataLoadingFinished() const {
    ServiceLocator::Get<AgentSystemSqlApi>().Initialize(GetState<StaticDataState>().PlayerCraftReward);
}

std::optional<std::string> AgentPlayerSelectPopupFlow::LivePerformanceVersion() const {
    return GetState<LivePerformanceState>().CurrentVersion();
}

// Takes the blacklist and the table's readiness as they are at the call, so that all queries of
// one search work with the same values even if the state changes in between.
AgentPlayerSearch
AgentPlayerSelectPopupFlow::SearchFor(Ref<Server::RequestPlayerCondition> condition,
                                      std::optional<std::pair<std::int64_t, std::int64_t>> ovrFilter) const {
    return {.Condition = std::move(condition),
            .BlackList = BlackListOf(GetState<PlayersState>()),
            .IsLpTableReady = GetState<LivePerformanceState>().IsLpTableReady,
            .OvrFilter = ovrFilter};
}

// First asks which grade meets the condition and only then searches. A match at the first try is
// searched at once; NeedRetry hands the grade back in an action, and the search runs when the
// retry action comes.
Task<Core::Store::AnyAction>
AgentPlayerSelectPopupFlow::OnPrepareAgentPlayerSelectPopupBuyData(PrepareAgentPlayerSelectPopupBuyDataAction action) {
    const auto search = SearchFor(action.Condition);
    const auto [status, grade] =
        co_await WithLoadingOverlay(ServiceLocator::Get<AgentSystemSqlApi>().GetGradeInfoToMatchCondition(search));
    switch (status) {
    case GradeInfoStats::NotMatched:
        co_return PlayerSelectPopupBuyDataNotFoundAction{};
    case GradeInfoStats::MatchFirstTime:
        co_return PlayerSelectPopupBuyDataReadyAction{co_await WithLoadingOverlay(PrepareSearchResults(search, grade))};
    case GradeInfoStats::NeedRetry:
        co_return PlayerSelectPopupBuyDataNeedRetryAction{grade};
    }
    // Reached only by a status outside the three cases above; without it the coroutine would end
    // with no action to return.
    throw std::logic_error("Unhandled grade info status");
}

Task<Core::Store::AnyAction> AgentPlayerSelectPopupFlow::OnPrepareFilteredAgentPlayerSelectPopupBuyData(
    PrepareFilteredAgentPlayerSelectPopupBuyDataAction action) {
    const auto search = SearchFor(action.Condition, std::pair(action.MinOvr, action.MaxOvr));
    const auto [status, grade] =
        co_await WithLoadingOverlay(ServiceLocator::Get<AgentSystemSqlApi>().GetGradeInfoToMatchCondition(search));
    // NeedRetry goes on like a match here: the filter brings its own range of grades, so the grade
    // found is not used, only whether there is one.
    if (status == GradeInfoStats::NotMatched)
        co_return PlayerSelectPopupBuyDataNotFoundAction{};
    co_return PlayerSelectPopupBuyDataReadyAction{
        co_await WithLoadingOverlay(PrepareFilteredSearchResults(search, std::move(action)))};
}

Task<PlayerSelectPopupBuyDataReadyAction> AgentPlayerSelectPopupFlow::OnAgentPlayerSelectPopupBuyHandleSearchRetry(
    AgentPlayerSelectPopupBuyHandleSearchRetryAction action) {
    // The grade comes from the state and not from the action, so the retry relies on an earlier
    // search having stored it there.
    const int grade = GetState<AgentPlayerSelectPopupState>().RetryGrade;
    co_return PlayerSelectPopupBuyDataReadyAction{
        co_await WithLoadingOverlay(PrepareSearchResults(SearchFor(action.Condition), grade))};
}

// Reads the rows that meet the condition at one grade and has the market's builder turn them into
// cards. The result is keyed by spid alone, which is unambiguous only because all pairs share that
// grade.
Task<OrderedMap<std::int64_t, Ref<PlayerExpanded>>>
AgentPlayerSelectPopupFlow::GetDbPlayers(AgentPlayerSearch search, int grade, int limit,
                                         std::vector<std::int64_t> spids) {
    const auto rows =
        co_await ServiceLocator::Get<AgentSystemSqlApi>().GetDbPlayersForCondition(search, grade, limit, spids);
    std::vector<SpidGrade> pairs;
    for (const auto& row : rows)
        pairs.push_back({row->SpId, grade});
    const MarketCardMap built = co_await CreateExpandedDummyPlayersFromSpIds(pairs, false);
    OrderedMap<std::int64_t, Ref<PlayerExpanded>> cards;
    for (const auto& [pair, card] : built)
        cards.insert_or_assign(pair.Spid, card);
    co_return cards;
}

// Prices all matching cards at one grade with a single request and keeps those that have a price.
// No match and a failed price request both give an empty list.
Task<PlayerList> AgentPlayerSelectPopupFlow::PrepareSearchResults(AgentPlayerSearch search, int grade) {
    const auto cards = co_await GetDbPlayers(search, grade, MobileLimit, {});
    PlayerList purchasable;
    if (cards.empty())
        co_return purchasable;
    std::vector<std::int64_t> spids;
    for (const auto& [spid, card] : cards)
        spids.push_back(spid);
    // The price call takes two parallel lists, one grade per spid: two spids at grade 3 need the
    // grades {3, 3}.
    const std::vector<std::int64_t> grades(spids.size(), grade);
    const auto prices = co_await Api().GetPlayerBasePrices(spids, grades, true, LivePerformanceVersion());
    if (!prices) {
        Loggers::DefaultLogger.LogError("Failed to get players base prices!");
        co_return purchasable;
    }
    // Answers are matched by spid, not by position, so their order and gaps don't matter. A failed
    // one leaves the card's price as it was.
    for (const auto& price : *prices) {
        if (const auto* card = cards.TryGet(price->Spid); card && !price->IsFailed)
            (*card)->ServerPlayer->BasePrice = price->Price.ToString();
    }
    // Goes through the cards instead of the prices, so the list keeps the order of the cards and a
    // repeated price can't list a card twice.
    for (const auto& [spid, card] : cards) {
        if (IsPurchasable(*card))
            purchasable.push_back(card);
    }
    co_return purchasable;
}

// The list is shared with each page's coroutine: every page appends to the same one, and the copy
// returned is made after the last page.
Task<PlayerList>
AgentPlayerSelectPopupFlow::PrepareFilteredSearchResults(AgentPlayerSearch search,
                                                         PrepareFilteredAgentPlayerSelectPopupBuyDataAction filter) {
    const auto results = std::make_shared<PlayerList>();
    co_await PageThroughPrices(results, [this, search, filter, results](int offset) {
        return FetchFilteredPlayerSearchResults(search, filter, offset, results);
    });
    co_return *results;
}

// Handles one page of prices; true tells PageThroughPrices to stop, because there are no more
// prices, the request failed or the list is full. False only means that this page is used up.
Task<bool>
AgentPlayerSelectPopupFlow::FetchFilteredPlayerSearchResults(AgentPlayerSearch search,
                                                             PrepareFilteredAgentPlayerSelectPopupBuyDataAction filter,
                                                             int offset, std::shared_ptr<PlayerList> results) {
    const auto prices = co_await PricesOnSale(filter.Classes.value_or(std::vector<std::int64_t>{}), filter.MinGrade,
                                              filter.MaxGrade, filter.MinOvr, filter.MaxOvr, offset);
    if (!prices || prices->empty())
        co_return true;

    // GetDbPlayers takes one grade at a time, so spids are gathered by grade. Prices for 11 at
    // grade 3, 12 at grade 5 and 13 at grade 3 give {11, 13} and {12}: two queries instead of
    // three.
    OrderedMap<std::int64_t, std::vector<std::int64_t>> spidsByGrade;
    for (const auto& price : *prices)
        spidsByGrade[price->Grade].push_back(price->Spid);
    std::map<std::int64_t, OrderedMap<std::int64_t, Ref<PlayerExpanded>>> cardsByGrade;
    for (std::int64_t grade = filter.MinGrade; grade <= filter.MaxGrade; ++grade) {
        if (const auto* spids = spidsByGrade.TryGet(grade))
            cardsByGrade[grade] = co_await GetDbPlayers(search, static_cast<int>(grade), FilteredPageRowLimit, *spids);
    }
    // A second pass over the prices puts the cards back into the order in which the market sent
    // them, which the grouping by grade had broken up.
    for (const auto& price : *prices) {
        const auto grade = cardsByGrade.find(price->Grade);
        if (grade == cardsByGrade.end())
            continue;
        // A price without a card is skipped: its player was not among the rows that the condition
        // allows.
        if (const auto* card = grade->second.TryGet(price->Spid); card && AppendPriced(*results, *card, *price))
            co_return true;
    }
    co_return false;
}

Task<PlayerSelectPopupBuyDataReadyAction>
AgentPlayerSelectPopupFlow::OnCraftingPrepareFilteredPlayers(CraftingPrepareFilteredPlayersAction action) {
    // Shared with the search, which fills it page by page and has finished before it is read here.
    const auto results = std::make_shared<PlayerList>();
    co_await WithLoadingOverlay(SearchCraftingMaterials(std::move(action), results));
    co_return PlayerSelectPopupBuyDataReadyAction{*results};
}

Task<> AgentPlayerSelectPopupFlow::SearchCraftingMaterials(CraftingPrepareFilteredPlayersAction filter,
                                                           std::shared_ptr<PlayerList> results) {
    co_await PageThroughPrices(
        results, [this, filter, results](int offset) { return FetchCraftingMaterialPage(filter, offset, results); });
}

// Asks for page after page until one reports the end, enough cards are listed, or
// PlayerPriceRequestRetryCount pages were read. The offsets are 0, then one
// PlayerPriceRequestLimit, then two. The minimum is checked only between pages, so the list can
// end up longer than it.
Task<> AgentPlayerSelectPopupFlow::PageThroughPrices(std::shared_ptr<PlayerList> results,
                                                     std::function<Task<bool>(int offset)> fetchPage) {
    for (int page = 0; page < PlayerPriceRequestRetryCount; ++page) {
        if (co_await fetchPage(page * PlayerPriceRequestLimit) || std::ssize(*results) >= MinimumPlayerPriceCount)
            break;
    }
}

Task<TransferApi::Prices<Server::PlayerBasePrice>>
AgentPlayerSelectPopupFlow::PricesOnSale(std::vector<std::int64_t> classes, std::int64_t minGrade,
                                         std::int64_t maxGrade, std::int64_t minOvr, std::int64_t maxOvr,
                                         int offset) const {
    // The limit must equal the step that PageThroughPrices takes between offsets; otherwise pages
    // would overlap or leave gaps.
    return Api().GetPlayerPrices({.ClassIds = std::move(classes),
                                  .GradeMin = minGrade,
                                  .GradeMax = maxGrade,
                                  .OvrMin = minOvr,
                                  .OvrMax = maxOvr,
                                  .Offset = offset,
                                  .Limit = PlayerPriceRequestLimit,
                                  .LivePerformanceVersion = LivePerformanceVersion()});
}

// Cards are built by the market's shared builder, which logs in its own words a price row that it leaves out for want
// of a craft-reward row or a database row; a card without a club history is built with an empty one.
Task<bool> AgentPlayerSelectPopupFlow::FetchCraftingMaterialPage(CraftingPrepareFilteredPlayersAction filter,
                                                                 int offset, std::shared_ptr<PlayerList> results) {
    const auto prices =
        co_await PricesOnSale(filter.ClassIds, filter.MinGrade, filter.MaxGrade, filter.MinOvr, filter.MaxOvr, offset);
    if (!prices || prices->empty())
        co_return true;
    std::vector<std::int64_t> spids;
    for (const auto& price : *prices)
        spids.push_back(price->Spid);
    // The query leaves out blacklisted players, so from here on a spid without a row is not
    // offered.
    const auto rows = co_await ServiceLocator::Get<CraftingSqlApi>().GetDbPlayers(
        BlackListOf(GetState<PlayersState>()), GetState<LivePerformanceState>().IsLpTableReady, spids);
    std::vector<SpidGrade> pairs;
    // The pairs are built from the prices and not from the rows, since a player can be on sale at
    // several grades. One row for spid 11 and prices at grades 1 and 4 give the pairs (11, 1) and
    // (11, 4).
    for (const auto& price : *prices) {
        if (std::ranges::any_of(rows, [&](const auto& row) { return row->SpId == price->Spid; }))
            pairs.push_back({price->Spid, price->Grade});
    }
    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(pairs, false);
    for (const auto& price : *prices) {
        // The lookup needs spid and grade together, so that each grade gets its own price.
        if (const auto* card = cards.TryGet({price->Spid, price->Grade}); card && AppendPriced(*results, *card, *price))
            co_return true;
    }
    co_return false;
}

Task<PlayerExchangeSelectPopupBuyDataReadyAction>
AgentPlayerSelectPopupFlow::OnPlayerExchangeUpdatePurchasePlayersList(PlayerExchangeUpdatePurchasePlayersList) {
    co_return PlayerExchangeSelectPopupBuyDataReadyAction{co_await WithLoadingOverlay(PrepareExchangeSearchResults())};
}

// Offers the cards that the exchange accepts. The lookup table gives the players, a mask per
// player gives the grades, and the price request decides which of these cards can be bought.
Task<PlayerList> AgentPlayerSelectPopupFlow::PrepareExchangeSearchResults() {
    // A copy, because it is used again after the database query, by which time the state may have
    // changed.
    const PlayerExchangeLookupTable lookupTable = GetState<PlayerExchangeState>().PlayerExchangeLookupTable;
    std::vector<std::int64_t> unbound;
    for (const auto& [key, offers] : lookupTable) {
        // Bound entries are left out. A player can stand under several keys, so the spid is added
        // only if it is new.
        if (!key.IsBound && std::ranges::find(unbound, key.SpId) == unbound.end())
            unbound.push_back(key.SpId);
    }
    PlayerList purchasable;
    if (unbound.empty())
        co_return purchasable;
    const auto rows = co_await ServiceLocator::Get<AgentSystemSqlApi>().GetDbPlayersForExchange(
        unbound, GetState<LivePerformanceState>().IsLpTableReady, MobileLimit);
    if (rows.empty())
        co_return purchasable;

    const auto masks = AgentSystemHandler::BuildExchangeAgentSpIdToGradeMaskDictionary(lookupTable);
    const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
    std::vector<SpidGrade> pairs;
    for (const auto& row : rows) {
        const auto* mask = masks.TryGet(row->SpId);
        if (!mask) {
            Loggers::DefaultLogger.LogWarning(
                fmt::format("SpId {} is missing from agent system lookup table.", row->SpId));
            continue;
        }
        // Bit n of the mask stands for grade n. A mask of 40 has bits 3 and 5 set, so the pairs
        // for grades 3 and 5 are added. Bit 0 is not read, and the bound of 32 limits the shift
        // even if MaxGrade is larger.
        for (std::int64_t grade = 1; grade <= maxGrade && grade < 32; ++grade) {
            if ((*mask >> grade) & 1U)
                pairs.push_back({row->SpId, grade});
        }
    }
    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(pairs, false);
    if (cards.empty())
        co_return purchasable;
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> grades;
    // Filling both lists from the same loop keeps them aligned: the entries at one index belong to
    // the same card.
    for (const auto& [pair, card] : cards) {
        spids.push_back(pair.Spid);
        grades.push_back(pair.Grade);
    }
    const auto prices = co_await Api().GetPlayerBasePrices(spids, grades, true, LivePerformanceVersion());
    if (!prices) {
        Loggers::DefaultLogger.LogError("Failed to get players base prices!");
        co_return purchasable;
    }
    // Cards whose price came without an order. They are noted separately because a card may
    // already carry a price of its own, which would let it pass IsPurchasable.
    std::set<std::pair<std::int64_t, std::int64_t>> dropped;
    for (const auto& price : *prices) {
        const auto* card = cards.TryGet({price->Spid, price->Grade});
        // A failed price neither sets nor drops anything, so such a card is judged by the price it
        // already has.
        if (!card || price->IsFailed)
            continue;
        if (price->Order)
            (*card)->ServerPlayer->BasePrice = price->Price.ToString();
        else
            dropped.emplace(price->Spid, price->Grade);
    }
    // Both tests are needed: the first removes cards without an order, the second those whose
    // price is missing or zero.
    for (const auto& [pair, card] : cards) {
        if (!dropped.contains({pair.Spid, pair.Grade}) && IsPurchasable(*card))
            purchasable.push_back(card);
    }
    co_return purchasable;
}

} // namespace VEXO::Game
