#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Popup.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentBulkPurchasePlayersTab.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSearchFilter.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentScrollLimiter.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

using PopupConfig = AgentPlayerSelectHalfPopupConfig;
using Tabs = PopupConfig::AgentPlayerSelectTabs;

} // namespace

/// The user's reserve cards that meet the condition. The card already in the slot heads the list with the button
/// that takes it out; the cards of the request's other slots are not offered.
class AgentPlayerSelectOwnedPlayersTab final : public AgentPlayerSelectTabBase {
public:
    void Init(const PopupConfig& config, std::function<void(Ref<PlayerExpanded>)> onPlayerSelected) {
        _playerCondition = config.PlayerCondition;
        _categoryType = config.CategoryType;
        CurrentMaterialPlayers = config.CurrentMaterialPlayers;
        SelectedExpandedPlayers = config.SelectedExpandedPlayers;
        ConditionIndex = config.ConditionIndex;
        SelectedPlayerSlotIndex = config.SelectedPlayerSlotIndex;
        _onPlayerSelected = std::move(onPlayerSelected);
        _initialized = true;
        // The tab may have started before the popup that holds it.
        if (IsActiveAndEnabled())
            OnDataUpdate();
    }

private:
    void Start() override {
        SetUpSorters();
        Subscribe<PlayersState, AgentSystemState>(&AgentPlayerSelectOwnedPlayersTab::OnDataUpdate);
    }

    /// The cards in the request's slots, as the state holds them now.
    std::optional<PlayerList> LiveMaterialPlayers() const {
        const auto& agents = GetState<AgentSystemState>();
        const auto summary = agents.SelectedSummary();
        const auto slots = summary ? agents.MaterialPlayers.ValueOr(summary->Id()) : nullptr;
        if (!slots)
            return CurrentMaterialPlayers;
        const auto cards = AgentSystemHandler::RetrieveExpandedPlayers(slots.Get(), GetState<PlayersState>().Cards());
        PlayerList materials;
        if (cards) {
            for (const auto& [index, card] : *cards)
                if (card)
                    materials.push_back(card);
        }
        return materials;
    }

    void OnDataUpdate() {
        if (!_initialized || !_playerCondition)
            return;
        const auto materials = LiveMaterialPlayers();
        const auto isMaterial = [&](const Ref<PlayerExpanded>& card) {
            return materials && std::ranges::any_of(*materials, [&](const auto& material) {
                       return material->ServerPlayerId() == card->ServerPlayerId();
                   });
        };
        const auto& ovrCalculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        const auto& boundInfo = GetState<StaticDataState>().BoundPlayerInfo;
        PlayerList candidates;
        for (const auto& card : *GetState<PlayersState>().ReserveCards) {
            if (!TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card) && !isMaterial(card) &&
                AgentSystemHandler::IsMatchingPlayerAndConditions(*card, *_playerCondition, _categoryType, boundInfo,
                                                                  ovrCalculator))
                candidates.push_back(card);
        }
        PlayersToItemsData(candidates, materials);
        const bool hasRows = !ItemsData.empty();
        _noFittingItemsMessage->SetActive(!hasRows);
        _hasFittingItems->SetActive(hasRows);
        if (hasRows)
            UpdateScroll();
    }

    void OnItemClick(int index, AgentPlayerSelectScrollItem&) override {
        if (const auto* row = ChosenRow(index); row && _onPlayerSelected)
            _onPlayerSelected(row->Player);
    }

    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    bool _initialized = false;
    Ref<Server::RequestPlayerCondition> _playerCondition;
    AgentCategoryType _categoryType = AgentCategoryType::Normal;
    std::function<void(Ref<PlayerExpanded>)> _onPlayerSelected;
};
VEXO_COMPONENT(AgentPlayerSelectOwnedPlayersTab)

/// Cards that meet the condition and are on the market. A tap buys through the market's buy popup; the card
/// received becomes the popup's choice.
class AgentPlayerSelectBuyPlayersTab final : public AgentPlayerSelectTabBase {
public:
    void Init(Ref<Server::RequestPlayerCondition> condition, std::optional<AgentCategoryType> categoryType,
              std::function<void(Ref<PlayerExpanded>)> onPlayerReceived) {
        _playerCondition = std::move(condition);
        _categoryType = categoryType;
        _onReceiveCallback = std::move(onPlayerReceived);
        _initialized = true;
        if (IsActiveAndEnabled())
            OnDataUpdate();
    }
    void InitializeAfterStateUpdate() const { _searchFilter->Init(true); }

private:
    void Start() override {
        if (!_playerCondition)
            return;
        _noFittingItemsMessage->SetActive(false);
        _retryAvailableMessage->SetActive(false);
        _retryButton->SetOnClick([this] { OnRetryButtonClick(); });
        _scrollLimiter->OnScrollStopped = [this] { OnRetryButtonClick(); };
        SetUpSorters();
        Subscribe<AgentPlayerSelectPopupState>(&AgentPlayerSelectBuyPlayersTab::OnDataUpdate);
    }

    void OnDataUpdate() {
        if (_initialized)
            ShowPurchasablePlayers({*_noFittingItemsMessage, *_retryAvailableMessage, *_hasFittingItems, *_emptyText});
    }

    void OnRetryButtonClick() const {
        if (!_playerCondition)
            return;
        if (!_categoryType || *_categoryType == AgentCategoryType::Exchange)
            return Dispatch(AgentPlayerSelectPopupBuyHandleSearchRetryAction{_playerCondition});
        Dispatch(PrepareFilteredAgentPlayerSelectPopupBuyDataAction::Of(_playerCondition,
                                                                        GetState<AgentPlayerSelectPopupState>()));
    }

    void OnItemClick(int index, AgentPlayerSelectScrollItem&) override {
        if (const auto* row = ChosenRow(index))
            RequestPurchase(*row, _onReceiveCallback);
    }

    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _retryAvailableMessage{this, "retryAvailableMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    Bound<Button> _retryButton{this, "retryButton"};
    Bound<AgentPlayerSearchFilter> _searchFilter{this, "searchFilter"};
    Bound<AgentScrollLimiter> _scrollLimiter{this, "scrollLimiter"};
    Bound<Node> _emptyText{this, "emptyText"};
    bool _initialized = false;
    Ref<Server::RequestPlayerCondition> _playerCondition;
    std::optional<AgentCategoryType> _categoryType;
    std::function<void(Ref<PlayerExpanded>)> _onReceiveCallback;
};
VEXO_COMPONENT(AgentPlayerSelectBuyPlayersTab)

/// Chooses the card for one player slot of a request: an owned one, one bought on the market, or, after a bulk
/// purchase, one of those bought.
class AgentPlayerSelectHalfPopup final : public Core::UI::HalfPopupOf<PopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        _ownedPlayersTabButton->AddOnClickAction([this] { SwitchTab(Tabs::Owned); });
        ShowBuyingTabButtons(_buyPlayersTabButton->GetNode(), _bulkPurchaseButton->GetNode());
        _buyPlayersTabButton->AddOnClickAction([this] { SwitchTab(Tabs::Buy); });
        _bulkPurchaseButton->AddOnClickAction([this] { SwitchTab(Tabs::BulkPurchase); });
        _tabNavigation->SetSelectedButton(*_ownedPlayersTabButton);

        SetUpState(config.PlayerCondition).Forget();
        _ownedPlayersTab->Init(config, [this](Ref<PlayerExpanded> card) { OnPlayerSelected(std::move(card)); });
        _buyPlayersTab->Init(config.PlayerCondition, config.CategoryType,
                             [this](Ref<PlayerExpanded> card) { OnPlayerReceived(std::move(card)); });
        _bulkPurchasePlayersTab->Init();
        _bulkPurchasePlayersTab->OnReceiveSuccessCallback = [this] { SwitchToOwnedTab(); };
        SwitchTab(Tabs::Owned);
        Subscribe<AgentPlayerSelectPopupState>(&AgentPlayerSelectHalfPopup::OnStateChanged);
    }

    void OnDestroy() override {
        HalfPopupOf::OnDestroy();
        Dispatch(PlayerSelectPopupClearDataAction{});
    }

    void ClosePopup() override {
        if (Screens().GetTopScreenName() == PopupConfig::PopupName)
            Close({});
    }

    void OnPlayerSelected(Ref<PlayerExpanded> card) { Close({.SelectedPlayer = std::move(card)}); }

    void OnPlayerReceived(Ref<PlayerExpanded> card) {
        if (card)
            Close({.SelectedPlayer = std::move(card)});
        else
            SwitchToOwnedTab();
    }

    void SwitchToOwnedTab() {
        SwitchTab(Tabs::Owned);
        _tabNavigation->SetSelectedButton(*_ownedPlayersTabButton);
    }

    void SwitchTab(Tabs tab) {
        _ownedPlayersTab->GetNode().SetActive(tab == Tabs::Owned);
        _buyPlayersTab->GetNode().SetActive(tab == Tabs::Buy);
        _bulkPurchasePlayersTab->GetNode().SetActive(tab == Tabs::BulkPurchase);
        _currentTab = tab;
        if (tab != Tabs::Owned)
            DispatchPlayerSelectPopupFilterChangedAction(true);
    }

    /// Narrows the filter to what the condition itself accepts, within the database's OVR range.
    Task<> SetUpState(Ref<Server::RequestPlayerCondition> condition) {
        Core::UI::LoadingOverlayService& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>();
        overlay.Show();
        const ScopeExit hide([&overlay] { overlay.Hide(); });
        _playerCondition = condition;
        if (!condition)
            co_return;
        const auto [minGrade, maxGrade] = AgentSystemHandler::GetGradeCondition(*condition);
        const auto [minOvr, maxOvr] = AgentSystemHandler::GetOvrCondition(*condition);
        const auto limits = co_await Core::ServiceLocator::Get<PlayerSearchFilterLimits>().GetMinMaxOVR(
            GetState<StaticDataState>().PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady);
        _classIds = AgentSystemHandler::GetClassesCondition(*condition);
        _minGrade = minGrade.value_or(1);
        _maxGrade = maxGrade.value_or(GetState<StaticDataState>().MaxGrade());
        _minOvr = minOvr;
        _maxOvr = maxOvr;
        Dispatch(PlayerSelectPopupFilterChangedAction{
            .Classes =
                _classIds ? std::optional(std::set<std::int64_t>(_classIds->begin(), _classIds->end())) : std::nullopt,
            .MinGrade = _minGrade,
            .MaxGrade = _maxGrade,
            .MinOvr = _minOvr,
            .MaxOvr = _maxOvr,
            .MinOvrLimit = limits.Min,
            .MaxOvrLimit = limits.Max});
        _initialized = true;
        _buyPlayersTab->InitializeAfterStateUpdate();
        _bulkPurchasePlayersTab->InitializeAfterStateUpdate(condition);
    }

    void OnStateChanged() {
        if (_initialized)
            DispatchPlayerSelectPopupFilterChangedAction(false);
    }

    /// Copies a changed filter, and searches again while a buying tab is open.
    bool DispatchPlayerSelectPopupFilterChangedAction(bool force) {
        if (!_playerCondition)
            return false;
        const auto& state = GetState<AgentPlayerSelectPopupState>();
        const auto classes = state.ClassList();
        const bool changed = classes != _classIds || state.MinGrade != _minGrade || state.MaxGrade != _maxGrade ||
                             state.MinOvr != _minOvr || state.MaxOvr != _maxOvr;
        _classIds = classes;
        _minGrade = state.MinGrade;
        _maxGrade = state.MaxGrade;
        _minOvr = state.MinOvr;
        _maxOvr = state.MaxOvr;
        if (!changed && !force)
            return false;
        if (_currentTab == Tabs::Owned)
            return true;
        Dispatch(PrepareFilteredAgentPlayerSelectPopupBuyDataAction::Of(_playerCondition, state));
        return true;
    }

    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _ownedPlayersTabButton{this, "ownedPlayersTabButton"};
    Bound<TabButton> _buyPlayersTabButton{this, "buyPlayersTabButton"};
    Bound<TabButton> _bulkPurchaseButton{this, "bulkPurchaseButton"};
    Bound<AgentPlayerSelectOwnedPlayersTab> _ownedPlayersTab{this, "ownedPlayersTab"};
    Bound<AgentPlayerSelectBuyPlayersTab> _buyPlayersTab{this, "buyPlayersTab"};
    Bound<AgentBulkPurchasePlayersTab> _bulkPurchasePlayersTab{this, "bulkPurchasePlayersTab"};
    bool _initialized = false;
    Ref<Server::RequestPlayerCondition> _playerCondition;
    std::optional<std::vector<std::int64_t>> _classIds;
    std::int64_t _minGrade = -1;
    std::int64_t _maxGrade = -1;
    std::optional<std::int64_t> _minOvr;
    std::optional<std::int64_t> _maxOvr;
    Tabs _currentTab = Tabs::Owned;
};
VEXO_SCREEN(AgentPlayerSelectHalfPopup)

} // namespace VEXO::Game::UI
