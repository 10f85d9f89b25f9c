#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/AgentSystem/AgentSystemSqlApi.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"
#include "Game/Store/Crafting/CraftingActions.h"

namespace VEXO::Game {

/// Finds the players that meet a request's condition and can be bought on the market, and buys them for the
/// player-select popups: one card through the market's buy popup, or several at once.
class AgentPlayerSelectPopupFlow final : public Core::Store::BaseFlow {
public:
    /// Local rows per grade of a one-grade search; cards that one filtered search collects at most.
    static constexpr int MobileLimit = 50;
    static constexpr int PlayerPriceRequestLimit = 100;
    static constexpr int PlayerPriceRequestRetryCount = 5;
    /// A filtered search asks for no further page once it holds this many cards.
    static constexpr int MinimumPlayerPriceCount = 30;
    /// Local rows per grade of one page of a filtered search.
    static constexpr int FilteredPageRowLimit = 1000;
    static constexpr TimeSpan ExpansionTimeout = 5_s;

private:
    void OnActivated() override;

    void OnStaticDataLoadingFinished() const;
    Task<Core::Store::AnyAction>
    OnPrepareAgentPlayerSelectPopupBuyData(PrepareAgentPlayerSelectPopupBuyDataAction action);
    Task<Core::Store::AnyAction>
    OnPrepareFilteredAgentPlayerSelectPopupBuyData(PrepareFilteredAgentPlayerSelectPopupBuyDataAction action);
    Task<PlayerSelectPopupBuyDataReadyAction>
    OnAgentPlayerSelectPopupBuyHandleSearchRetry(AgentPlayerSelectPopupBuyHandleSearchRetryAction action);
    /// Crafting's buy tabs search the market by their filter alone: any player on sale may serve as material.
    Task<PlayerSelectPopupBuyDataReadyAction>
    OnCraftingPrepareFilteredPlayers(CraftingPrepareFilteredPlayersAction action);
    Task<> SearchCraftingMaterials(CraftingPrepareFilteredPlayersAction filter, std::shared_ptr<PlayerList> results);
    Task<bool> FetchCraftingMaterialPage(CraftingPrepareFilteredPlayersAction filter, int offset,
                                         std::shared_ptr<PlayerList> results);
    /// The exchange's buy tab suggests the players that its offers take, at every grade that one of them asks for.
    Task<PlayerExchangeSelectPopupBuyDataReadyAction>
    OnPlayerExchangeUpdatePurchasePlayersList(PlayerExchangeUpdatePurchasePlayersList action);
    Task<PlayerList> PrepareExchangeSearchResults();
    void OnAgentPlayerSelectBuyPopUpRequested(AgentPlayerSelectBuyPopUpRequestedAction action);
    void OnAgentPlayerSelectBulkPurchaseRequested(AgentPlayerSelectBulkPurchaseRequestedAction action);

    AgentPlayerSearch SearchFor(Ref<Server::RequestPlayerCondition> condition,
                                std::optional<std::pair<std::int64_t, std::int64_t>> ovrFilter = {}) const;
    /// Cards of the players who meet the condition at the grade, by spid, the weakest first.
    Task<OrderedMap<std::int64_t, Ref<PlayerExpanded>>> GetDbPlayers(AgentPlayerSearch search, int grade, int limit,
                                                                     std::vector<std::int64_t> spids);
    /// The purchasable cards of one grade.
    Task<PlayerList> PrepareSearchResults(AgentPlayerSearch search, int grade);
    Task<PlayerList> PrepareFilteredSearchResults(AgentPlayerSearch search,
                                                  PrepareFilteredAgentPlayerSelectPopupBuyDataAction filter);
    /// Appends one page's cards; true when the search is over.
    Task<bool> FetchFilteredPlayerSearchResults(AgentPlayerSearch search,
                                                PrepareFilteredAgentPlayerSelectPopupBuyDataAction filter, int offset,
                                                std::shared_ptr<PlayerList> results);

    /// Reads pages of the cards on sale until one says the search is over, enough cards are found, or the pages run
    /// out.
    Task<> PageThroughPrices(std::shared_ptr<PlayerList> results, std::function<Task<bool>(int offset)> fetchPage);
    Task<TransferApi::Prices<Server::PlayerBasePrice>> PricesOnSale(std::vector<std::int64_t> classes,
                                                                    std::int64_t minGrade, std::int64_t maxGrade,
                                                                    std::int64_t minOvr, std::int64_t maxOvr,
                                                                    int offset) const;

    Task<> BuyPlayer(AgentPlayerSelectBuyPopUpRequestedAction action);
    Task<> BulkPurchase(AgentPlayerSelectBulkPurchaseRequestedAction action);
    /// Whether `found` came true within `ExpansionTimeout`.
    Task<bool> WaitForExpansion(std::function<bool()> found) const;
    std::optional<std::string> LivePerformanceVersion() const;

    /// While a bulk purchase is under way, and after a lost answer until the reloads tell what it bought, another
    /// does nothing: the server may have bought the first already.
    bool _isBulkPurchasing = false;
};

} // namespace VEXO::Game
