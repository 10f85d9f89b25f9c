// The popups of the player exchange: the card to hand in, the item for a slot, the offer for a card, and the grade of
// a list row.

#include "Game/Navigation/PlayerExchangePopups.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/Errors.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Popups/AgentSystem/AgentItemSelectScrollItem.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// The reserve cards that some offer takes: a card is listed once when every condition of one offer holds for it.
class PlayerExchangeSelectOwnedPlayersTab final : public AgentPlayerSelectOwnedTabBase {
public:
    using Groups = std::vector<std::vector<Ref<Server::RequestPlayerCondition>>>;

    // The outer list holds the offers, each inner list the conditions of one offer. They are
    // stored before FinishInit, so that they are in place for any listing that follows.
    void Init(Groups playerConditions, std::function<void(Ref<PlayerExpanded>)> onPlayerSelected) {
        _playerConditions = std::move(playerConditions);
        FinishInit(std::move(onPlayerSelected));
    }

private:
    void Start() override {
        SetUpSorters();
        Subscribe<PlayersState>(&PlayerExchangeSelectOwnedPlayersTab::OnDataUpdate);
    }

    void OnDataUpdate() override {
        // An update can arrive before Init. There would be no groups yet, and any_of over none
        // refuses every card.
        if (!IsInitialized())
            return;
        const auto& ovrCalculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        const auto& boundInfo = GetState<StaticDataState>().BoundPlayerInfo;
        // All conditions within a group must hold, but one passing group is enough. For the groups
        // {A, B} and {C}, a card that meets only A is left out, while one that meets only C is
        // listed. A null condition makes its group fail; a group without conditions takes any
        // card.
        const auto accepts = [&](const auto& group, const PlayerExpanded& card) {
            return std::ranges::all_of(group, [&](const Ref<Server::RequestPlayerCondition>& condition) {
                return condition && AgentSystemHandler::IsMatchingPlayerAndConditions(
                                        card, *condition, AgentCategoryType::Exchange, boundInfo, ovrCalculator);
            });
        };
        PlayerList cards;
        for (const auto& card : PlayersHandler::GetReservePlayers(*GetState<PlayersState>().ExpandedPlayers.Get())) {
            // Time-limited cards are dropped first, whatever the offers say, which also spares
            // them the costlier matching. Since any_of stops at the first group that fits, a card
            // that suits several offers is still added once.
            if (!TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card) &&
                std::ranges::any_of(_playerConditions, [&](const auto& group) { return accepts(group, *card); }))
                cards.push_back(card);
        }
        ShowCards(cards, std::nullopt);
    }

    Groups _playerConditions;
};
VEXO_COMPONENT(PlayerExchangeSelectOwnedPlayersTab)

/// Cards on the market that some offer takes. Without a condition of its own the tab lists the exchange's
/// suggestions, fetched again each time it is shown; with one, the cards that meet it.
class PlayerExchangeSelectBuyPlayersTab final : public AgentPlayerSelectTabBase {
public:
    // Has to run before Start, which looks at the condition once to decide which state to follow.
    // A null condition selects the suggestions.
    void Init(Ref<Server::RequestPlayerCondition> playerCondition,
              std::function<void(Ref<PlayerExpanded>)> onPlayerReceived) {
        _playerCondition = std::move(playerCondition);
        _onReceiveCallback = std::move(onPlayerReceived);
        _initialized = true;
    }

    void InvalidatePlayerExchangeUpdatePurchasePlayersList() const {
        // Both tests make this harmless to call on every tab change: a hidden tab, or one that
        // searches by its own condition, sends nothing.
        if (!_playerCondition && IsActiveAndEnabled())
            Dispatch(PlayerExchangeUpdatePurchasePlayersList{});
    }

private:
    void Start() override {
        _noFittingItemsMessage->SetActive(false);
        _retryAvailableMessage->SetActive(false);
        _retryButton->SetOnClick([this] { OnRetryButtonClick(); });
        SetUpSorters();
        // With a condition the tab requests its own search right here. Without one it only
        // listens; the request for suggestions comes from
        // InvalidatePlayerExchangeUpdatePurchasePlayersList when the popup switches tabs.
        if (_playerCondition) {
            Subscribe<AgentPlayerSelectPopupState>(&PlayerExchangeSelectBuyPlayersTab::OnDataUpdate);
            Dispatch(PrepareAgentPlayerSelectPopupBuyDataAction{_playerCondition});
        } else {
            Subscribe<PlayerExchangeState>(&PlayerExchangeSelectBuyPlayersTab::OnDataUpdate);
        }
    }

    void OnDataUpdate() {
        if (!_initialized)
            return;
        // The source must match the state that Start subscribed to, otherwise updates of one state
        // would redraw the cards of the other.
        PlayersToItemsData(_playerCondition ? GetState<AgentPlayerSelectPopupState>().Players
                                            : GetState<PlayerExchangeState>().BuySuggestionPlayers,
                           std::nullopt);
        const bool hasRows = !ItemsData.empty();
        _retryAvailableMessage->SetActive(false);
        _noFittingItemsMessage->SetActive(!hasRows);
        _hasFittingItems->SetActive(hasRows);
        // Also when empty: the sorters stay at hand and refresh the scroll, whose rows must not outnumber the list.
        UpdateScroll();
    }

    void OnRetryButtonClick() const {
        // A retry repeats the search for the condition, so it does nothing while the tab lists
        // suggestions.
        if (_playerCondition)
            Dispatch(AgentPlayerSelectPopupBuyHandleSearchRetryAction{_playerCondition});
    }

    void OnItemClick(int index, AgentPlayerSelectScrollItem&) override {
        // A tap on an index without a row is ignored. The popup hears of the outcome through the
        // callback, not from this method.
        if (const auto* row = ChosenRow(index))
            RequestPurchase(*row, _onReceiveCallback);
    }

    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _retryAvailableMessage{this, "retryAvailableMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    Bound<Button> _retryButton{this, "retryButton"};
    bool _initialized = false;
    Ref<Server::RequestPlayerCondition> _playerCondition;
    std::function<void(Ref<PlayerExpanded>)> _onReceiveCallback;
};
VEXO_COMPONENT(PlayerExchangeSelectBuyPlayersTab)

/// The card to hand in: one of the user's reserve cards, or one bought on the market.
class PlayerExchangeSelectHalfPopup final : public Core::UI::HalfPopupOf<PlayerExchangeSelectHalfPopupConfig> {
    using Tabs = PlayerExchangeSelectHalfPopupConfig::AgentPlayerSelectTabs;

    void Start() override {
        const auto& config = *GetConfig();
        _tabNavigation->SetSelectedButton(*_ownedPlayersTabButton);
        _ownedPlayersTabButton->AddOnClickAction([this] { SwitchTab(Tabs::Owned); });
        _buyPlayersTabButton->AddOnClickAction([this] { SwitchTab(Tabs::Buy); });
        // The feature is a block, hence the negation: while it is on, the market tab has no button
        // and only the user's own cards can be reached.
        _buyPlayersTabButton->GetNode().SetActive(!IsFeatureOn(FeatureSetConstants::FeatureSetIdBlockTransferMarket));
        // The two tabs filter differently: this one takes the condition groups of all offers, the
        // market tab a single condition that may be null.
        _ownedPlayersTab->Init(config.PlayerConditions,
                               [this](Ref<PlayerExpanded> card) { OnPlayerSelected(std::move(card)); });
        _buyPlayersTab->Init(config.SelectedPlayerCondition,
                             [this](Ref<PlayerExpanded> card) { OnPlayerReceived(std::move(card)); });
    }

    /// Not while another screen lies over it.
    void ClosePopup() override {
        if (Screens().GetTopScreenName() == PlayerExchangeSelectHalfPopupConfig::PopupName)
            Close();
    }

    void OnPlayerSelected(Ref<PlayerExpanded> card) { Close({.SelectedPlayer = std::move(card)}); }

    // Without a card the popup stays open and returns to the owned tab. SwitchTab only changes
    // what is visible, so the marked button has to be moved separately.
    void OnPlayerReceived(Ref<PlayerExpanded> card) {
        if (card)
            return Close({.SelectedPlayer = std::move(card)});
        SwitchTab(Tabs::Owned);
        _tabNavigation->SetSelectedButton(*_ownedPlayersTabButton);
    }

    void SwitchTab(Tabs tab) {
        _ownedPlayersTab->GetNode().SetActive(tab == Tabs::Owned);
        _buyPlayersTab->GetNode().SetActive(tab == Tabs::Buy);
        // Must follow the SetActive calls, because the market tab checks that it is active before
        // it asks for suggestions. Going to the owned tab therefore requests nothing.
        _buyPlayersTab->InvalidatePlayerExchangeUpdatePurchasePlayersList();
    }

    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _ownedPlayersTabButton{this, "ownedPlayersTabButton"};
    Bound<TabButton> _buyPlayersTabButton{this, "buyPlayersTabButton"};
    Bound<PlayerExchangeSelectOwnedPlayersTab> _ownedPlayersTab{this, "ownedPlayersTab"};
    Bound<PlayerExchangeSelectBuyPlayersTab> _buyPlayersTab{this, "buyPlayersTab"};
};
VEXO_SCREEN(PlayerExchangeSelectHalfPopup)

/// The user's items of the kind a slot needs, each with enough left over to fill it, or not.
class PlayerExchangeItemSelectHalfPopup final : public Core::UI::HalfPopupOf<PlayerExchangeItemSelectHalfPopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        // Read once, so that all items are judged against the same moment.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        for (const auto& item : GetState<ItemsState>().ExpandedItems.Get()) {
            // Only the kind and the time are tested here. Items with too few left are listed as
            // well; their row receives the available count next to the needed one, and OnItemClick
            // refuses them.
            if (AgentSystemHandler::IsMatchingItem(*item, config.ConditionItemData.ItemCode, now))
                _itemsData.push_back(item);
        }
        const bool hasItems = !_itemsData.empty();
        _noFittingItemsMessage->SetActive(!hasItems);
        _hasFittingItems->SetActive(hasItems);
        if (!hasItems)
            return;
        _scroll->Show<AgentItemSelectScrollItem>(
            static_cast<int>(_itemsData.size()), [this](AgentItemSelectScrollItem& row, int index) {
                const auto& item = *_itemsData.at(static_cast<std::size_t>(index));
                // An item without static data gets an empty row instead of a null access.
                row.SetData(
                    index, item.StaticItem ? *item.StaticItem : Server::StaticITEM{},
                    GetConfig()->ConditionItemData.Count, [this](int tapped) { OnItemClick(tapped); }, Available(item));
            });
    }

    // Worked out on each call from the slots in the config. The rows and the tap check both use
    // it, so a row cannot show one count and be judged by another.
    std::int64_t Available(const ItemExpanded& item) const {
        return AgentSystemHandler::ExchangeItemAvailableCount(item, GetConfig()->MaterialSlotsData);
    }

    void OnItemClick(int index) const {
        if (index < 0 || index >= std::ssize(_itemsData))
            return;
        const auto& item = _itemsData[static_cast<std::size_t>(index)];
        // A slot that needs 5 ignores a tap on an item with 3 available, and the popup stays open.
        if (Available(*item) < GetConfig()->ConditionItemData.Count)
            return;
        Close({.SelectedItem = item});
    }

    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    std::vector<Ref<ItemExpanded>> _itemsData;
};
VEXO_SCREEN(PlayerExchangeItemSelectHalfPopup)

/// The offers that take the picked card; one is chosen, then confirmed.
class TargetExchangePlayerPairSelectPopup final : public Core::UI::PopupOf<TargetExchangePlayerPairSelectPopupConfig> {
    void Start() override {
        // An empty answer means that no offer was chosen; the cancel button and the back key give
        // the same one.
        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        _selectButton->SetOnClick([this] {
            if (_selectedExchangeData)
                Close({.SelectedExchangeData = _selectedExchangeData});
        });
        _selectButton->SetInteractable(false);
        // Rows are added in the order of the offers, so a tapped index leads straight back to its
        // offer. Each row knows a single grade, the one its own offer asks for.
        for (const auto& offer : GetConfig()->ExchangeDatas) {
            auto row = RefOf(PlayerExchangePairItemContent{offer, {}, true});
            row->AvailableExchangesByGrade[offer->ConditionPlayerGrade] = offer;
            _rows.push_back(std::move(row));
        }
        _list->Show<PlayerExchangePairItemWithButtonItem>(
            static_cast<int>(_rows.size()), [this](PlayerExchangePairItemWithButtonItem& row, int index) {
                row.SetData(
                    index, _rows.at(static_cast<std::size_t>(index)), [this](int tapped) { Select(tapped); }, {}, true,
                    false);
                // The selection is read each time a row is filled, which is why Select has only to
                // refresh the list to move the mark.
                row.SetSelected(index == _selectedIndex);
            });
    }

    void OnAndroidBackButton() override { Close({}); }

    void Select(int index) {
        // A second tap on the selected row changes nothing; it does not clear the choice. Once an
        // offer is picked, the user can switch to another but not return to none.
        if (index == _selectedIndex || index < 0 || index >= std::ssize(_rows))
            return;
        _selectedIndex = index;
        _selectedExchangeData = _rows[static_cast<std::size_t>(index)]->ExchangeData;
        _selectButton->SetInteractable(true);
        _list->Refresh();
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _selectButton{this, "selectButton"};
    Bound<AdaptiveScroll> _list{this, "list"};
    std::vector<Ref<PlayerExchangePairItemContent>> _rows;
    // Matches no row, so nothing is marked at first.
    int _selectedIndex = -1;
    Ref<PlayerExchangeData> _selectedExchangeData;
};
VEXO_SCREEN(TargetExchangePlayerPairSelectPopup)

/// Every grade up to the highest, those that the row's offers take open to a tap.
class TargetSelectCraftPopup final : public Core::UI::PopupOf<TargetSelectCraftPopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        // Closing hands back the grade the popup was opened with, so the caller gets a usable
        // grade even when nothing was picked.
        _closeButton->SetOnClick([current = config.CurrentGrade] { Close({.SelectedGrade = current}); });
        const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
        // A missing list counts as an empty one: all grades are still shown, but none can be
        // tapped.
        const auto available = config.AvailableGrades.value_or(std::vector<std::int64_t>{});
        for (std::int64_t grade = 1; grade <= maxGrade; ++grade) {
            // The layout depends only on the current grade, not on whether it is open. With a
            // highest grade of 5, a current grade of 3 and offers for 2 and 4, five widgets
            // appear, 3 in its own layout and closed, 2 and 4 open.
            const auto& layout = grade == config.CurrentGrade ? *_currentGradeTemplate : *_gradeTemplate;
            const auto widget = layout.Instantiate<Grade2>(*_gradesParent);
            widget->GetNode().SetName("grade" + std::to_string(grade));
            const bool open = std::ranges::find(available, grade) != available.end();
            widget->SetData(grade, open);
            // Closed grades get no handler at all. An open one closes the popup at once, without a
            // confirming step.
            if (open)
                Button(widget->GetNode()).SetOnClick([grade] { Close({.SelectedGrade = grade}); });
        }
    }

    void OnAndroidBackButton() override { Close({.SelectedGrade = GetConfig()->CurrentGrade}); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Template> _gradeTemplate{this, "gradeTemplate"};
    Bound<Template> _currentGradeTemplate{this, "currentGradeTemplate"};
    Bound<Node> _gradesParent{this, "gradesParent"};
};
VEXO_SCREEN(TargetSelectCraftPopup)

} // namespace
} // namespace VEXO::Game::UI
