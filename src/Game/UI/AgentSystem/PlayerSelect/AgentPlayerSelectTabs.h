#pragma once

#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentBulkPurchasePlayersTab.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {

class AgentPlayerSearchFilter;
class AgentScrollLimiter;

/// Cards on the market within the player-select filter. A tap buys through the market's buy popup; the card
/// received is handed on.
class AgentPlayerSelectBuyPlayersTab final : public AgentPlayerSelectTabBase {
public:
    /// `retry` searches again when the user asks for it or pulls the list past its end.
    void Init(std::function<void()> retry, std::function<void(Ref<PlayerExpanded>)> onPlayerReceived);
    /// Once the popup has put its filter into the state; `setAvailableClasses` limits the class choice to the
    /// filter's own classes.
    void InitializeAfterStateUpdate(bool setAvailableClasses) const;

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
    /// Whether each new list of players is read from its first row, or where the last one was left.
    Bound<bool> _startsAtFirstRow{this, "startsAtFirstRow", false};
    bool _initialized = false;
    std::function<void()> _retry;
    std::function<void(Ref<PlayerExpanded>)> _onReceiveCallback;
};

/// The Owned, Buy and Bulk purchase tabs of a player choice: which one shows, the buy filter that the popup sets up,
/// and a search whenever a buying tab opens or its filter changes.
class AgentPlayerSelectTabs {
public:
    enum class Tab { Owned, Buy, BulkPurchase };

    /// The ids of the tab bar, its three buttons and the three tabs in the owner's layout.
    struct Ids {
        const char* OwnedButton;
        const char* BuyButton;
        const char* BulkPurchaseButton;
        const char* OwnedTab;
        const char* BuyTab;
        const char* BulkPurchaseTab;
    };

    AgentPlayerSelectTabs(Core::UI::ComponentEx* owner, const Ids& ids);

    struct Callbacks {
        /// Looks on the market with the state's filter.
        std::function<void()> Search;
        /// The Buy tab's own retry; the search when not given.
        std::function<void()> BuyRetry;
        /// A card bought on the Buy tab, or none when the purchase brought nothing.
        std::function<void(Ref<PlayerExpanded>)> OnReceived;
        /// A bulk purchase that brought at least one card.
        std::function<void()> OnBulkReceived;
    };
    void Start(Callbacks callbacks);
    /// Puts the popup's starting filter into the state and opens the buying tabs to it. `condition` is the slot's,
    /// which limits the classes that may be chosen; none leaves every class open.
    void SetUpFilter(const PlayerSelectPopupFilterChangedAction& filter, Ref<Server::RequestPlayerCondition> condition);
    /// Searches again when the state's filter differs from the one searched for, while a buying tab shows.
    void OnFilterStateChanged() { SearchWhenChanged(false); }
    void SwitchToOwned();

private:
    void SwitchTab(Tab tab);
    void SearchWhenChanged(bool force);

    Bound<TabNavigation> _tabNavigation;
    Bound<TabButton> _ownedButton;
    Bound<TabButton> _buyButton;
    Bound<TabButton> _bulkPurchaseButton;
    Bound<Node> _ownedTab;
    Bound<AgentPlayerSelectBuyPlayersTab> _buyTab;
    Bound<AgentBulkPurchasePlayersTab> _bulkPurchaseTab;
    Callbacks _callbacks;
    Tab _currentTab = Tab::Owned;
    bool _initialized = false;
    /// The filter last searched for.
    std::optional<std::vector<std::int64_t>> _classIds;
    std::int64_t _minGrade = -1;
    std::int64_t _maxGrade = -1;
    std::optional<std::int64_t> _minOvr;
    std::optional<std::int64_t> _maxOvr;
};

} // namespace VEXO::Game::UI
