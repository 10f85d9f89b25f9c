#pragma once

#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerManagement/PlayerManagementScrollItemContent.h"
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

/// Offers the buy tab unless the market is blocked, and the bulk purchase tab only where it is switched on too.
void ShowBuyingTabButtons(const Node& buyTabButton, const Node& bulkPurchaseTabButton);

/// One card of a player-select list: the card, its lock, and for the card already in the slot the button that takes
/// it out again.
class AgentPlayerSelectScrollItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    using OnClicked = std::function<void(int index, AgentPlayerSelectScrollItem& row)>;

    void SetData(int index, const PlayerManagementScrollItemContent& content, OnClicked onClicked,
                 bool isSelectedPlayer, bool isInactiveOverlayActive, int conditionIndex, int selectedPlayerSlotIndex);
    void OnRelease() override { _onClicked = {}; }

    const Ref<PlayerExpanded>& Player() const { return _content.Player; }

private:
    void OnCreate() override;
    void UpdateLockButton(bool isSelectedPlayer) const;
    void Release();

    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
    Bound<Node> _lockButton{this, "lockButton"};
    Bound<Image> _lockButtonIcon{this, "lockButtonIcon"};
    Bound<Node> _unregisteredButton{this, "unregisteredButton"};
    OnClicked _onClicked;
    PlayerManagementScrollItemContent _content;
    int _conditionIndex = 0;
};

/// What the owned and buy tabs share: the sorted rows of a list of cards, and the mark of a locked row that the user
/// tapped, which shows its lock button.
class AgentPlayerSelectTabBase : public Core::UI::ComponentEx {
public:
    /// The request's other slots are left to the owned tab; here the slot's own card heads the list.
    void PlayersToItemsData(const PlayerList& cards, std::optional<PlayerList> currentMaterialPlayers);
    PlayerRows GetPlayerManagementScrollItemContents(const PlayerList& cards) const;
    void UpdateScroll();
    /// A list built anew is read from its first row.
    void StartAtFirstRow();

    std::optional<PlayerList> CurrentMaterialPlayers;
    std::optional<OrderedMap<int, Ref<PlayerExpanded>>> SelectedExpandedPlayers;
    int ConditionIndex = 0;
    int SelectedPlayerSlotIndex = -1;
    PlayerRows ItemsData;

protected:
    virtual void OnItemClick(int index, AgentPlayerSelectScrollItem& row) = 0;
    /// Gives the sorters their callback and default order.
    void SetUpSorters();
    /// A locked row is only marked, to offer its lock button.
    void SelectLockedRow(const PlayerManagementScrollItemContent& row);
    /// The row at the index when it may be chosen; none beyond the rows, and none for a locked row, which is marked.
    const PlayerManagementScrollItemContent* ChosenRow(int index);
    PlayerManagementScrollItemContent RowOf(const Ref<PlayerExpanded>& card) const;

    /// A buy tab's rows: the player-select state's cards, or the message of why there are none.
    struct BuyTabViews {
        Node NoFittingItemsMessage;
        Node RetryAvailableMessage;
        Node HasFittingItems;
        Node EmptyText;
    };
    void ShowPurchasablePlayers(const BuyTabViews& views);
    /// Buys the row's card; the callback hears of the card received only while this tab is in view.
    void RequestPurchase(const PlayerManagementScrollItemContent& row,
                         std::function<void(Ref<PlayerExpanded>)> onReceived);

    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<PlayerManagementSorters> _sorters{this, "sorters"};

private:
    std::string _selectedPlayerSpid;
};

/// A tab of the user's own cards: the cards it is given, or the message that none fits. A tap on a card hands it on.
class AgentPlayerSelectOwnedTabBase : public AgentPlayerSelectTabBase {
protected:
    /// Takes what a tap on a card calls and lists the cards: at once when the tab has started before the popup that
    /// holds it, or else once it starts.
    void FinishInit(std::function<void(Ref<PlayerExpanded>)> onPlayerSelected) {
        _onPlayerSelected = std::move(onPlayerSelected);
        _initialized = true;
        if (IsActiveAndEnabled())
            OnDataUpdate();
    }
    bool IsInitialized() const { return _initialized; }
    /// Lists the cards that fit, once the tab has been given what it lists them for.
    virtual void OnDataUpdate() = 0;
    void ShowCards(const PlayerList& cards, std::optional<PlayerList> currentMaterialPlayers);
    void OnItemClick(int index, AgentPlayerSelectScrollItem& row) override;

private:
    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    std::function<void(Ref<PlayerExpanded>)> _onPlayerSelected;
    bool _initialized = false;
};

} // namespace VEXO::Game::UI
