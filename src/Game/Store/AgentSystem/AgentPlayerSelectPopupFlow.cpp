#include "Game/Store/AgentSystem/AgentPlayerSelectPopupFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketBuyHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/Crafting/CraftingSqlApi.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Server/ErrorCodes.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;
using Server::ResourceEnums;

namespace {

/// The server error that the receipt of bought cards answers with a popup of its own.
constexpr auto ReceiveHandledError = Server::ErrorCodeGameServer::OVER_PLAYER_COUNT_LIMIT;

TransferApi& Api() {
    return ServiceLocator::Get<TransferApi>();
}

/// The server's blacklist; until it has come, nobody is left out.
Server::BlackList BlackListOf(const PlayersState& players) {
    const auto& info = players.BlacklistedPlayers;
    return info && info->BlackList ? *info->BlackList : Server::BlackList{};
}

bool IsPurchasable(const PlayerExpanded& card) {
    return card.BasePrice() && *card.BasePrice() != "0";
}

Ref<Server::TradeBuyOrder> GetTradeBuyOrderFromResponse(const ResourceReply& reply) {
    const auto order = ResourceOf<Server::TradeBuyOrder>(reply, ResourceEnums::TradeBuyOrders);
    return order ? order : RefOf(Server::TradeBuyOrder{});
}

/// Lists a card at its price on the market; true once the list is full.
bool AppendPriced(PlayerList& results, const Ref<PlayerExpanded>& card, const Server::PlayerBasePrice& price) {
    card->ServerPlayer->BasePrice = price.Price.ToString();
    results.push_back(card);
    return std::ssize(results) >= AgentPlayerSelectPopupFlow::MobileLimit;
}

GenericInfoPopupConfig Information(std::string title, std::string description) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    if (!title.empty())
        popup.PopupTitle = std::move(title);
    return popup;
}

/// The popup of a receipt that the server refused with the handled error; none for any other failure, which the
/// central handler has shown.
std::optional<GenericInfoPopupConfig> ReceiptRefusal(const ResourceReply& reply) {
    if (!reply.Error || !reply.Error->HasCode(ReceiveHandledError))
        return std::nullopt;
    const std::string reason = reply.Error->Reason;
    return Information({}, ServiceLocator::Get<Localization>().GetString(reason, reason));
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

void AgentPlayerSelectPopupFlow::OnStaticDataLoadingFinished() const {
    ServiceLocator::Get<AgentSystemSqlApi>().Initialize(GetState<StaticDataState>().PlayerCraftReward);
}

std::optional<std::string> AgentPlayerSelectPopupFlow::LivePerformanceVersion() const {
    return GetState<LivePerformanceState>().CurrentVersion();
}

AgentPlayerSearch
AgentPlayerSelectPopupFlow::SearchFor(Ref<Server::RequestPlayerCondition> condition,
                                      std::optional<std::pair<std::int64_t, std::int64_t>> ovrFilter) const {
    return {.Condition = std::move(condition),
            .BlackList = BlackListOf(GetState<PlayersState>()),
            .IsLpTableReady = GetState<LivePerformanceState>().IsLpTableReady,
            .OvrFilter = ovrFilter};
}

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
    throw std::logic_error("Unhandled grade info status");
}

Task<Core::Store::AnyAction> AgentPlayerSelectPopupFlow::OnPrepareFilteredAgentPlayerSelectPopupBuyData(
    PrepareFilteredAgentPlayerSelectPopupBuyDataAction action) {
    const auto search = SearchFor(action.Condition, std::pair(action.MinOvr, action.MaxOvr));
    const auto [status, grade] =
        co_await WithLoadingOverlay(ServiceLocator::Get<AgentSystemSqlApi>().GetGradeInfoToMatchCondition(search));
    if (status == GradeInfoStats::NotMatched)
        co_return PlayerSelectPopupBuyDataNotFoundAction{};
    co_return PlayerSelectPopupBuyDataReadyAction{
        co_await WithLoadingOverlay(PrepareFilteredSearchResults(search, std::move(action)))};
}

Task<PlayerSelectPopupBuyDataReadyAction> AgentPlayerSelectPopupFlow::OnAgentPlayerSelectPopupBuyHandleSearchRetry(
    AgentPlayerSelectPopupBuyHandleSearchRetryAction action) {
    const int grade = GetState<AgentPlayerSelectPopupState>().RetryGrade;
    co_return PlayerSelectPopupBuyDataReadyAction{
        co_await WithLoadingOverlay(PrepareSearchResults(SearchFor(action.Condition), grade))};
}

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

Task<PlayerList> AgentPlayerSelectPopupFlow::PrepareSearchResults(AgentPlayerSearch search, int grade) {
    const auto cards = co_await GetDbPlayers(search, grade, MobileLimit, {});
    PlayerList purchasable;
    if (cards.empty())
        co_return purchasable;
    std::vector<std::int64_t> spids;
    for (const auto& [spid, card] : cards)
        spids.push_back(spid);
    const std::vector<std::int64_t> grades(spids.size(), grade);
    const auto prices = co_await Api().GetPlayerBasePrices(spids, grades, true, LivePerformanceVersion());
    if (!prices) {
        Loggers::DefaultLogger.LogError("Failed to get players base prices!");
        co_return purchasable;
    }
    for (const auto& price : *prices) {
        if (const auto* card = cards.TryGet(price->Spid); card && !price->IsFailed)
            (*card)->ServerPlayer->BasePrice = price->Price.ToString();
    }
    for (const auto& [spid, card] : cards) {
        if (IsPurchasable(*card))
            purchasable.push_back(card);
    }
    co_return purchasable;
}

Task<PlayerList>
AgentPlayerSelectPopupFlow::PrepareFilteredSearchResults(AgentPlayerSearch search,
                                                         PrepareFilteredAgentPlayerSelectPopupBuyDataAction filter) {
    const auto results = std::make_shared<PlayerList>();
    co_await PageThroughPrices(results, [this, search, filter, results](int offset) {
        return FetchFilteredPlayerSearchResults(search, filter, offset, results);
    });
    co_return *results;
}

Task<bool>
AgentPlayerSelectPopupFlow::FetchFilteredPlayerSearchResults(AgentPlayerSearch search,
                                                             PrepareFilteredAgentPlayerSelectPopupBuyDataAction filter,
                                                             int offset, std::shared_ptr<PlayerList> results) {
    const auto prices = co_await PricesOnSale(filter.Classes.value_or(std::vector<std::int64_t>{}), filter.MinGrade,
                                              filter.MaxGrade, filter.MinOvr, filter.MaxOvr, offset);
    if (!prices || prices->empty())
        co_return true;

    OrderedMap<std::int64_t, std::vector<std::int64_t>> spidsByGrade;
    for (const auto& price : *prices)
        spidsByGrade[price->Grade].push_back(price->Spid);
    std::map<std::int64_t, OrderedMap<std::int64_t, Ref<PlayerExpanded>>> cardsByGrade;
    for (std::int64_t grade = filter.MinGrade; grade <= filter.MaxGrade; ++grade) {
        if (const auto* spids = spidsByGrade.TryGet(grade))
            cardsByGrade[grade] = co_await GetDbPlayers(search, static_cast<int>(grade), FilteredPageRowLimit, *spids);
    }
    for (const auto& price : *prices) {
        const auto grade = cardsByGrade.find(price->Grade);
        if (grade == cardsByGrade.end())
            continue;
        if (const auto* card = grade->second.TryGet(price->Spid); card && AppendPriced(*results, *card, *price))
            co_return true;
    }
    co_return false;
}

Task<PlayerSelectPopupBuyDataReadyAction>
AgentPlayerSelectPopupFlow::OnCraftingPrepareFilteredPlayers(CraftingPrepareFilteredPlayersAction action) {
    const auto results = std::make_shared<PlayerList>();
    co_await WithLoadingOverlay(SearchCraftingMaterials(std::move(action), results));
    co_return PlayerSelectPopupBuyDataReadyAction{*results};
}

Task<> AgentPlayerSelectPopupFlow::SearchCraftingMaterials(CraftingPrepareFilteredPlayersAction filter,
                                                           std::shared_ptr<PlayerList> results) {
    co_await PageThroughPrices(
        results, [this, filter, results](int offset) { return FetchCraftingMaterialPage(filter, offset, results); });
}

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
    return Api().GetPlayerPrices({.ClassIds = std::move(classes),
                                  .GradeMin = minGrade,
                                  .GradeMax = maxGrade,
                                  .OvrMin = minOvr,
                                  .OvrMax = maxOvr,
                                  .Offset = offset,
                                  .Limit = PlayerPriceRequestLimit,
                                  .LivePerformanceVersion = LivePerformanceVersion()});
}

Task<bool> AgentPlayerSelectPopupFlow::FetchCraftingMaterialPage(CraftingPrepareFilteredPlayersAction filter,
                                                                 int offset, std::shared_ptr<PlayerList> results) {
    const auto prices =
        co_await PricesOnSale(filter.ClassIds, filter.MinGrade, filter.MaxGrade, filter.MinOvr, filter.MaxOvr, offset);
    if (!prices || prices->empty())
        co_return true;
    std::vector<std::int64_t> spids;
    for (const auto& price : *prices)
        spids.push_back(price->Spid);
    const auto rows = co_await ServiceLocator::Get<CraftingSqlApi>().GetDbPlayers(
        BlackListOf(GetState<PlayersState>()), GetState<LivePerformanceState>().IsLpTableReady, spids);
    std::vector<SpidGrade> pairs;
    for (const auto& price : *prices) {
        if (std::ranges::any_of(rows, [&](const auto& row) { return row->SpId == price->Spid; }))
            pairs.push_back({price->Spid, price->Grade});
    }
    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(pairs, false);
    for (const auto& price : *prices) {
        if (const auto* card = cards.TryGet({price->Spid, price->Grade}); card && AppendPriced(*results, *card, *price))
            co_return true;
    }
    co_return false;
}

Task<PlayerExchangeSelectPopupBuyDataReadyAction>
AgentPlayerSelectPopupFlow::OnPlayerExchangeUpdatePurchasePlayersList(PlayerExchangeUpdatePurchasePlayersList) {
    co_return PlayerExchangeSelectPopupBuyDataReadyAction{co_await WithLoadingOverlay(PrepareExchangeSearchResults())};
}

Task<PlayerList> AgentPlayerSelectPopupFlow::PrepareExchangeSearchResults() {
    const PlayerExchangeLookupTable lookupTable = GetState<PlayerExchangeState>().PlayerExchangeLookupTable;
    std::vector<std::int64_t> unbound;
    for (const auto& [key, offers] : lookupTable) {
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
    for (const auto& [pair, card] : cards) {
        spids.push_back(pair.Spid);
        grades.push_back(pair.Grade);
    }
    const auto prices = co_await Api().GetPlayerBasePrices(spids, grades, true, LivePerformanceVersion());
    if (!prices) {
        Loggers::DefaultLogger.LogError("Failed to get players base prices!");
        co_return purchasable;
    }
    std::set<std::pair<std::int64_t, std::int64_t>> dropped;
    for (const auto& price : *prices) {
        const auto* card = cards.TryGet({price->Spid, price->Grade});
        if (!card || price->IsFailed)
            continue;
        if (price->Order)
            (*card)->ServerPlayer->BasePrice = price->Price.ToString();
        else
            dropped.emplace(price->Spid, price->Grade);
    }
    for (const auto& [pair, card] : cards) {
        if (!dropped.contains({pair.Spid, pair.Grade}) && IsPurchasable(*card))
            purchasable.push_back(card);
    }
    co_return purchasable;
}

// Buying.

void AgentPlayerSelectPopupFlow::OnAgentPlayerSelectBuyPopUpRequested(AgentPlayerSelectBuyPopUpRequestedAction action) {
    BuyPlayer(std::move(action)).Forget();
}

void AgentPlayerSelectPopupFlow::OnAgentPlayerSelectBulkPurchaseRequested(
    AgentPlayerSelectBulkPurchaseRequestedAction action) {
    BulkPurchase(std::move(action)).Forget();
}

Task<bool> AgentPlayerSelectPopupFlow::WaitForExpansion(std::function<bool()> found) const {
    CancellationSource timeout;
    CancellationSource timer;
    StartTimer(ExpansionTimeout, TimeBase::Game, [timeout]() mutable { timeout.Cancel(); }, timer.Token());
    const CancellationToken flow = FlowCancellationToken();
    const auto done = [found, flow, timeout] {
        if (flow.IsCancellationRequested())
            throw OperationCanceled{};
        return found() || timeout.IsCancellationRequested();
    };
    co_await WithLoadingOverlay(WaitUntil(done, flow));
    timer.Cancel();
    co_return found();
}

Task<> AgentPlayerSelectPopupFlow::BuyPlayer(AgentPlayerSelectBuyPopUpRequestedAction action) {
    const auto callBack = [&action](Ref<PlayerExpanded> card) {
        if (action.PlayerReceiveCallback)
            action.PlayerReceiveCallback(std::move(card));
    };
    try {
        const auto choice =
            co_await OpenPopup(TransferMarketPopUpBuyConfig{.Player = action.Player, .Grade = action.Grade},
                               PopupStrategy::HideAndKeepInHistory);
        if (!choice.IsConfirmed || !choice.Amount || !choice.Price)
            co_return;
        const std::int64_t grade = choice.Grade.value_or(action.Grade);
        const auto replies = co_await WhenAll(
            Api().BuyPlayer(grade, *choice.Price, action.Player->SpId(), *choice.Amount, TransferOrderSource::Agent));
        // The copies that were bought are paid for: they are reported and received even when others failed.
        std::vector<ResourceReply> bought;
        std::ranges::copy_if(replies, std::back_inserter(bought), &ResourceReply::IsSuccess);
        if (bought.empty())
            co_return;
        const int count = static_cast<int>(bought.size());
        std::vector<Ref<Server::TradeBuyOrder>> orders;
        std::ranges::transform(bought, std::back_inserter(orders), GetTradeBuyOrderFromResponse);

        std::string key = count > 1 ? "M_TRANSFER_MARKET_REGISTER_PL_BUY_INFO_SUCCESS"
                                    : "M_TRANSFER_MARKET_REGISTER_BUY_INFO_SUCCESS";
        if (replies.size() == 1 &&
            GetTradeBuyOrderFromResponse(bought.front())->State == TransferMarketConstants::OrderStateCompleted)
            key = "M_TRANSFER_MARKET_BUY_POPUP_TITLE";
        co_await OpenPopup(
            TransferMarketPopUpBuyCompleteConfig{.Player = action.Player,
                                                 .Grade = grade,
                                                 .Amount = count,
                                                 .BpUsed = TransferMarketBuyHandler::BpTakenBy(orders, *choice.Price),
                                                 .Message = ServiceLocator::Get<Localization>().GetString(key),
                                                 .ShowInfoButton = false});

        std::vector<std::string> completed;
        for (const auto& reply : bought) {
            const auto order = GetTradeBuyOrderFromResponse(reply);
            if (order->State == TransferMarketConstants::OrderStateCompleted)
                completed.push_back(order->Id);
        }
        if (completed.empty()) {
            Loggers::DefaultLogger.LogWarning("No ready to receive orders was found in buy api response");
            co_return callBack(nullptr);
        }

        const auto reserveCount = std::ssize(*GetState<PlayersState>().ReserveCards);
        const std::int64_t capacity = GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
        if (capacity <= reserveCount) {
            co_await OpenPopup(Information("$PLAYERCRAFT_BUTTON_MOVETOINVENTORY", "$PLAYERCRAFT_TRANSFER_GUIDEMSG03"));
            co_return callBack(nullptr);
        }
        const bool fits = reserveCount + std::ssize(completed) <= capacity;
        if (!fits)
            completed.resize(static_cast<std::size_t>(capacity - reserveCount));

        auto receipt = Api().ReceiveBoughtPlayer(completed);
        receipt.WithInterceptor(InterceptCodes(ReceiveHandledError));
        const auto received = co_await WithLoadingOverlay(receipt.Send());
        if (!received.IsSuccess) {
            Loggers::DefaultLogger.LogWarning("Failed to receive bought players");
            if (const auto refusal = ReceiptRefusal(received))
                co_await OpenPopup(*refusal);
            co_return callBack(nullptr);
        }
        if (!fits)
            co_await OpenPopup(
                Information("$M_AGENT_PLAYERPOPUP_GETPLAYER_TITLE", "$M_AGENT_PLAYERPOPUP_GETPLAYER_DESC"));

        // The receipt's records have put the new card into the server list before the call returned.
        const auto& servers = GetState<PlayersState>().ServerPlayers;
        const auto last = std::ranges::find_if(servers.rbegin(), servers.rend(), [](const Ref<Server::Player>& player) {
            return player && player->State == PlayerStates::Reserve;
        });
        if (last == servers.rend())
            co_return callBack(nullptr);
        const std::string id = (*last)->Id;
        const auto expanded = [this, id]() -> Ref<PlayerExpanded> {
            for (const auto& card : GetState<PlayersState>().Cards())
                if (card->ServerPlayerId() == id)
                    return card;
            return nullptr;
        };
        if (!co_await WaitForExpansion([expanded] { return expanded() != nullptr; })) {
            Loggers::DefaultLogger.LogError("Timeout reached while waiting for bought player " + id +
                                            " to be expanded.");
            co_return callBack(nullptr);
        }
        callBack(expanded());
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(
            fmt::format("Exception was thrown while handling agent player select buy: {}", error.what()));
        callBack(nullptr);
    }
}

Task<> AgentPlayerSelectPopupFlow::BulkPurchase(AgentPlayerSelectBulkPurchaseRequestedAction action) {
    const auto callBack = [&action](int count) {
        if (action.PlayerReceiveCallback)
            action.PlayerReceiveCallback(count);
    };
    try {
        const auto reply = co_await WithLoadingOverlay(Api().BulkPurchasePlayers({.Count = action.Count,
                                                                                  .PriceMax = action.PriceMax,
                                                                                  .ClassIds = action.ClassIds,
                                                                                  .GradeMin = action.GradeMin,
                                                                                  .GradeMax = action.GradeMax,
                                                                                  .OvrMin = action.OvrMin,
                                                                                  .OvrMax = action.OvrMax,
                                                                                  .SpIds = action.SpIds,
                                                                                  .Grades = action.Grades}));
        if (!HasResources(reply))
            co_return;
        std::vector<std::string> ids;
        for (const auto& order : ResourcesOf<Server::TradeBuyOrder>(reply, ResourceEnums::TradeBuyOrders)) {
            if (order.Value && order.Value->State == TransferMarketConstants::OrderStateCompleted)
                ids.push_back(order.Value->Id);
        }
        if (ids.empty()) {
            Loggers::DefaultLogger.LogWarning("No ready to receive orders was found in bulk purchase api response");
            co_return callBack(0);
        }
        const std::string lastId = ids.back();
        const bool arrived = co_await WaitForExpansion([this, lastId] {
            return std::ranges::any_of(GetState<TransferMarketState>().ExpandedBuyOrders,
                                       [&](const auto& order) { return order && order->Id() == lastId; });
        });
        if (!arrived) {
            Loggers::DefaultLogger.LogError("Timeout reached while waiting for bought players to be expanded.");
            co_return callBack(0);
        }
        std::vector<Ref<BuyOrderExpanded>> completed;
        std::vector<std::string> completedIds;
        for (const auto& order : GetState<TransferMarketState>().ExpandedBuyOrders) {
            if (order && order->State() == OrderTransferState::Completed &&
                std::ranges::find(ids, order->Id()) != ids.end()) {
                completed.push_back(order);
                completedIds.push_back(order->Id());
            }
        }
        if (completed.empty())
            co_return callBack(0);

        auto receipt = Api().ReceiveBoughtPlayer(completedIds);
        receipt.WithInterceptor(InterceptCodes(ReceiveHandledError));
        const auto received = co_await WithLoadingOverlay(receipt.Send());
        if (!received.IsSuccess) {
            Loggers::DefaultLogger.LogWarning("Failed to receive bought players");
            if (const auto refusal = ReceiptRefusal(received))
                OpenPopup(*refusal).Forget();
            co_return;
        }
        OpenPopup(TransferMarketPopUpReceivePlayersConfig{.CompletedBoughtOrders = completed,
                                                          .TitleKey = "$M_AGENT_GROWTH_UX_FILTER_038",
                                                          .TotalCount = action.Count})
            .Forget();
        callBack(static_cast<int>(completed.size()));
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(
            fmt::format("Exception was thrown while handling agent player select buy: {}", error.what()));
        callBack(0);
    }
}

} // namespace VEXO::Game
