#pragma once

#include "Game/UI/AgentSystem/PlayerSelect/AgentBulkPurchasePlayersTab.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {

class AgentPlayerSearchFilter;
class AgentScrollLimiter;

/// Players on the market within the material filter. A tap buys through the market's buy popup; the card received
/// is handed to the popup.
class CraftingMaterialBuyPlayerTab final : public AgentPlayerSelectTabBase {
public:
    void Init(std::function<void(Ref<PlayerExpanded>)> onPlayerReceived);
    /// Once the popup has put its filter into the state: every class may be chosen.
    void InitializeAfterStateUpdate() const;

private:
    void Start() override;
    void OnDataUpdate();
    void OnItemClick(int index, AgentPlayerSelectScrollItem& row) override;

    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _retryAvailableMessage{this, "retryAvailableMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    Bound<Button> _retryButton{this, "retryButton"};
    Bound<AgentPlayerSearchFilter> _searchFilter{this, "searchFilter"};
    Bound<AgentScrollLimiter> _scrollLimiter{this, "scrollLimiter"};
    Bound<Node> _emptyText{this, "emptyText"};
    bool _initialized = false;
    std::function<void(Ref<PlayerExpanded>)> _onReceiveCallback;
};

/// The agents' bulk purchase, searching again by the material filter alone.
class CraftingMaterialBulkPurchasePlayersTab final : public AgentBulkPurchasePlayersTab {
    void OnRetrySearchButtonClickImpl() override;
};

/// Crafting's filtered search with the player-select state's filter, its limits standing in for bounds not chosen.
void DispatchCraftingFilteredSearch();

/// The material popup's Owned, Buy and Bulk purchase tabs: which one shows, the buy filter that the popup sets up
/// from its target, and a search whenever a buying tab opens or its filter changes.
class CraftingMaterialBuyTabs {
public:
    enum class CraftingMaterialSelectTabs { Owned, Buy, BulkPurchase };

    explicit CraftingMaterialBuyTabs(Core::UI::ComponentEx* owner);

    /// `onPurchased` hears of every purchase that brought at least one card.
    void Start(std::function<void()> onPurchased);
    /// The filter of a target's rating, or of the whole range without a target; both ends come from the database.
    void SetUpFilter(std::pair<int, int> ovrLimits, std::optional<int> targetOvr);
    void OnFilterStateChanged() { DispatchCraftingPrepareFilteredPlayersAction(false); }
    void SwitchToOwned();

private:
    void SwitchTab(CraftingMaterialSelectTabs tab);
    void DispatchCraftingPrepareFilteredPlayersAction(bool force);

    Bound<TabNavigation> _tabNavigation;
    Bound<TabButton> _ownedTabButton;
    Bound<TabButton> _buyTabButton;
    Bound<TabButton> _bulkPurchaseButton;
    Bound<Node> _ownedTab;
    Bound<CraftingMaterialBuyPlayerTab> _buyTab;
    Bound<CraftingMaterialBulkPurchasePlayersTab> _bulkPurchaseTab;
    CraftingMaterialSelectTabs _currentTab = CraftingMaterialSelectTabs::Owned;
    bool _initialized = false;
    std::optional<std::vector<std::int64_t>> _classIds;
    std::int64_t _minGrade = -1;
    std::int64_t _maxGrade = -1;
    std::optional<std::int64_t> _minOvr;
    std::optional<std::int64_t> _maxOvr;
};

} // namespace VEXO::Game::UI
