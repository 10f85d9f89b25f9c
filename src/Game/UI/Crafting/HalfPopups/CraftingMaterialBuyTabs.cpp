/*
 * Runs the market search behind the crafting material tabs and switches between the owned, buy and
 * bulk purchase tabs. SetUpFilter puts the starting filter into the player-select state and keeps
 * a copy of it. Later state changes are compared with that copy, and a search is sent only if
 * something differs or a buying tab has just been opened. The retry buttons and the end of a
 * scroll skip the comparison and search at once. Purchases come back through the callbacks given
 * to Start.
 */
#include "Game/UI/Crafting/HalfPopups/CraftingMaterialBuyTabs.h"

#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/Crafting/CraftingActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSearchFilter.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentScrollLimiter.h"

namespace VEXO::Game::UI {

void DispatchCraftingFilteredSearch() {
    const auto& state = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<AgentPlayerSelectPopupState>();
    // With no classes chosen, an empty list is sent.
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
        CraftingPrepareFilteredPlayersAction{.ClassIds = state.ClassList().value_or(std::vector<std::int64_t>{}),
                                             .MinGrade = state.MinGrade,
                                             .MaxGrade = state.MaxGrade,
                                             .MinOvr = state.MinOvrOrLimit(),
                                             .MaxOvr = state.MaxOvrOrLimit()});
}

void CraftingMaterialBuyPlayerTab::Init(std::function<void(Ref<PlayerExpanded>)> onPlayerReceived) {
    _onReceiveCallback = std::move(onPlayerReceived);
    // OnDataUpdate ignores state changes until this is set, so a tab that is already active is
    // drawn here to catch up.
    _initialized = true;
    if (IsActiveAndEnabled())
        OnDataUpdate();
}

void CraftingMaterialBuyPlayerTab::InitializeAfterStateUpdate() const {
    _searchFilter->Init(false);
}

void CraftingMaterialBuyPlayerTab::Start() {
    _noFittingItemsMessage->SetActive(false);
    _retryAvailableMessage->SetActive(false);
    _retryButton->SetOnClick([] { DispatchCraftingFilteredSearch(); });
    // A finished scroll repeats the search with the current filter, just as the retry button does.
    _scrollLimiter->OnScrollStopped = [] { DispatchCraftingFilteredSearch(); };
    SetUpSorters();
    Subscribe<AgentPlayerSelectPopupState>(&CraftingMaterialBuyPlayerTab::OnDataUpdate);
}

void CraftingMaterialBuyPlayerTab::OnDataUpdate() {
    if (_initialized)
        ShowPurchasablePlayers({*_noFittingItemsMessage, *_retryAvailableMessage, *_hasFittingItems, *_emptyText});
}

void CraftingMaterialBuyPlayerTab::OnItemClick(int index, AgentPlayerSelectScrollItem&) {
    // A tap for which ChosenRow gives no row buys nothing.
    if (const auto* row = ChosenRow(index))
        RequestPurchase(*row, _onReceiveCallback);
}

void CraftingMaterialBulkPurchasePlayersTab::OnRetrySearchButtonClickImpl() {
    DispatchCraftingFilteredSearch();
}

// This class is not a component itself: its bindings belong to the owner, and it reaches the
// stores through the service locator.
CraftingMaterialBuyTabs::CraftingMaterialBuyTabs(Core::UI::ComponentEx* owner)
    : _tabNavigation{owner, "tabNavigation"},
      _ownedTabButton{owner, "ownedTabButton"},
      _buyTabButton{owner, "buyTabButton"},
      _bulkPurchaseButton{owner, "bulkPurchaseButton"},
      _ownedTab{owner, "ownedTab"},
      _buyTab{owner, "buyTab"},
      _bulkPurchaseTab{owner, "bulkPurchaseTab"} {}

// The button actions capture `this`, so the object must stay in place for as long as they can
// fire.
void CraftingMaterialBuyTabs::Start(std::function<void()> onPurchased) {
    using Tabs = CraftingMaterialSelectTabs;
    _ownedTabButton->AddOnClickAction([this] { SwitchTab(Tabs::Owned); });
    ShowBuyingTabButtons(_buyTabButton->GetNode(), _bulkPurchaseButton->GetNode());
    _buyTabButton->AddOnClickAction([this] { SwitchTab(Tabs::Buy); });
    _bulkPurchaseButton->AddOnClickAction([this] { SwitchTab(Tabs::BulkPurchase); });
    // The highlighted button and the visible tab are set separately, here and in SwitchToOwned;
    // changing one alone would leave them out of step.
    _tabNavigation->SetSelectedButton(*_ownedTabButton);
    SwitchTab(Tabs::Owned);
    // A null card means that nothing was received, so onPurchased is not called.
    _buyTab->Init([onPurchased](const Ref<PlayerExpanded>& card) {
        if (card)
            onPurchased();
    });
    _bulkPurchaseTab->Init();
    _bulkPurchaseTab->OnReceiveSuccessCallback = onPurchased;
}

void CraftingMaterialBuyTabs::SetUpFilter(std::pair<int, int> ovrLimits, std::optional<int> targetOvr) {
    const auto [lowest, highest] = ovrLimits;
    const std::int64_t maxGrade =
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>().MaxGrade();
    // The copies are set to the dispatched values before the dispatch, so the state change that it
    // causes does not look like a new choice by the user.
    _classIds.reset();
    _minGrade = 1;
    _maxGrade = maxGrade;
    // A target's rating fills both ends: with limits of 40 to 120 and a target of 85 the filter is
    // 85 to 85, and without a target it is 40 to 120. The limits themselves are sent unchanged.
    _minOvr = targetOvr.value_or(lowest);
    _maxOvr = targetOvr.value_or(highest);
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
        PlayerSelectPopupFilterChangedAction{.Classes = std::nullopt,
                                             .MinGrade = 1,
                                             .MaxGrade = maxGrade,
                                             .MinOvr = _minOvr,
                                             .MaxOvr = _maxOvr,
                                             .MinOvrLimit = lowest,
                                             .MaxOvrLimit = highest});
    _initialized = true;
    _buyTab->InitializeAfterStateUpdate();
    _bulkPurchaseTab->InitializeAfterStateUpdate(nullptr);
}

void CraftingMaterialBuyTabs::SwitchToOwned() {
    SwitchTab(CraftingMaterialSelectTabs::Owned);
    _tabNavigation->SetSelectedButton(*_ownedTabButton);
}

void CraftingMaterialBuyTabs::SwitchTab(CraftingMaterialSelectTabs tab) {
    _ownedTab->SetActive(tab == CraftingMaterialSelectTabs::Owned);
    _buyTab->GetNode().SetActive(tab == CraftingMaterialSelectTabs::Buy);
    _bulkPurchaseTab->GetNode().SetActive(tab == CraftingMaterialSelectTabs::BulkPurchase);
    // Set before the search below, which reads it to tell whether a buying tab is open.
    _currentTab = tab;
    // Forced, because the filter may be the same as when the tab was last open.
    if (tab != CraftingMaterialSelectTabs::Owned)
        DispatchCraftingPrepareFilteredPlayersAction(true);
}

void CraftingMaterialBuyTabs::DispatchCraftingPrepareFilteredPlayersAction(bool force) {
    // Before SetUpFilter there is no filter to search with, so opening a buying tab sends nothing.
    if (!_initialized)
        return;
    const auto& state = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<AgentPlayerSelectPopupState>();
    const auto classes = state.ClassList();
    const bool changed = classes != _classIds || state.MinGrade != _minGrade || state.MaxGrade != _maxGrade ||
                         state.MinOvr != _minOvr || state.MaxOvr != _maxOvr;
    // The copies are updated on the Owned tab too, where no search is sent. The change is not
    // lost, since opening a buying tab forces a search with the state as it then stands.
    _classIds = classes;
    _minGrade = state.MinGrade;
    _maxGrade = state.MaxGrade;
    _minOvr = state.MinOvr;
    _maxOvr = state.MaxOvr;
    // On the Buy tab, raising the lowest grade from 1 to 3 sends one search; a further
    // notification with the same values sends none.
    if ((changed || force) && _currentTab != CraftingMaterialSelectTabs::Owned)
        DispatchCraftingFilteredSearch();
}

VEXO_COMPONENT(CraftingMaterialBuyPlayerTab)
VEXO_COMPONENT(CraftingMaterialBulkPurchasePlayersTab)

} // namespace VEXO::Game::UI
