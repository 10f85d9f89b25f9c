/*
 * Switches between the owned, buy and bulk purchase tabs and decides when the popup has to search.
 * Start comes first, as it stores the callbacks and opens the owned tab; SetUpFilter follows when
 * the filter is known, and no search is asked for before it. The filter last seen is kept and
 * compared with the popup state, so a search follows from a real difference or from opening a
 * buying tab. The buy tab lists the cards found in that state and turns a tap into a purchase.
 */
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabs.h"

#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSearchFilter.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentScrollLimiter.h"

namespace VEXO::Game::UI {

namespace {

Core::Store::StoreRegistry& Stores() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
}

} // namespace

void AgentPlayerSelectBuyPlayersTab::Init(std::function<void()> retry,
                                          std::function<void(Ref<PlayerExpanded>)> onPlayerReceived) {
    _retry = std::move(retry);
    _onReceiveCallback = std::move(onPlayerReceived);
    _initialized = true;
    // Updates that came before Init were dropped, so a tab already in view has to catch up now.
    if (IsActiveAndEnabled())
        OnDataUpdate();
}

void AgentPlayerSelectBuyPlayersTab::InitializeAfterStateUpdate(bool setAvailableClasses) const {
    _searchFilter->Init(setAvailableClasses);
}

void AgentPlayerSelectBuyPlayersTab::Start() {
    _noFittingItemsMessage->SetActive(false);
    _retryAvailableMessage->SetActive(false);
    // Shared by the retry button and the scroll limiter. It reads the stored callback when it
    // runs, since Start may come before Init has set one.
    const auto retry = [this] {
        if (_retry)
            _retry();
    };
    _retryButton->SetOnClick(retry);
    _scrollLimiter->OnScrollStopped = retry;
    SetUpSorters();
    Subscribe<AgentPlayerSelectPopupState>(&AgentPlayerSelectBuyPlayersTab::OnDataUpdate);
}

void AgentPlayerSelectBuyPlayersTab::OnDataUpdate() {
    if (!_initialized)
        return;
    ShowPurchasablePlayers({*_noFittingItemsMessage, *_retryAvailableMessage, *_hasFittingItems, *_emptyText});
    // With this option on, each update returns the list to its top; with it off, the position is
    // left as it is.
    if (*_startsAtFirstRow)
        StartAtFirstRow();
}

void AgentPlayerSelectBuyPlayersTab::OnItemClick(int index, AgentPlayerSelectScrollItem&) {
    // A locked row gives no row back, so no purchase is requested for it.
    if (const auto* row = ChosenRow(index))
        RequestPurchase(*row, _onReceiveCallback);
}

VEXO_COMPONENT(AgentPlayerSelectBuyPlayersTab)

AgentPlayerSelectTabs::AgentPlayerSelectTabs(Core::UI::ComponentEx* owner, const Ids& ids)
    : _tabNavigation{owner, "tabNavigation"},
      _ownedButton{owner, ids.OwnedButton},
      _buyButton{owner, ids.BuyButton},
      _bulkPurchaseButton{owner, ids.BulkPurchaseButton},
      _ownedTab{owner, ids.OwnedTab},
      _buyTab{owner, ids.BuyTab},
      _bulkPurchaseTab{owner, ids.BulkPurchaseTab} {}

void AgentPlayerSelectTabs::Start(Callbacks callbacks) {
    _callbacks = std::move(callbacks);
    _ownedButton->AddOnClickAction([this] { SwitchTab(Tab::Owned); });
    ShowBuyingTabButtons(_buyButton->GetNode(), _bulkPurchaseButton->GetNode());
    _buyButton->AddOnClickAction([this] { SwitchTab(Tab::Buy); });
    _bulkPurchaseButton->AddOnClickAction([this] { SwitchTab(Tab::BulkPurchase); });
    _tabNavigation->SetSelectedButton(*_ownedButton);
    // Opening the owned tab asks for no search, so this is possible before the filter exists.
    SwitchTab(Tab::Owned);
    const auto search = [this] {
        if (_callbacks.Search)
            _callbacks.Search();
    };
    // Without a retry callback of its own, the buy tab's retry is a plain search.
    _buyTab->Init(_callbacks.BuyRetry ? _callbacks.BuyRetry : std::function<void()>(search),
                  [this](Ref<PlayerExpanded> card) {
                      if (_callbacks.OnReceived)
                          _callbacks.OnReceived(std::move(card));
                  });
    _bulkPurchaseTab->Init(search);
    _bulkPurchaseTab->OnReceiveSuccessCallback = [this] {
        if (_callbacks.OnBulkReceived)
            _callbacks.OnBulkReceived();
    };
}

void AgentPlayerSelectTabs::SetUpFilter(const PlayerSelectPopupFilterChangedAction& filter,
                                        Ref<Server::RequestPlayerCondition> condition) {
    // The filter is noted before it is dispatched. The state change that the dispatch causes then
    // matches the noted values and does not pass for a change by the user.
    _classIds = filter.Classes
                    ? std::optional(std::vector<std::int64_t>(filter.Classes->begin(), filter.Classes->end()))
                    : std::nullopt;
    _minGrade = filter.MinGrade;
    _maxGrade = filter.MaxGrade;
    _minOvr = filter.MinOvr;
    _maxOvr = filter.MaxOvr;
    Stores().Dispatch(filter);
    _initialized = true;
    // Both tabs are set up after the dispatch, because their filter widgets work from the state.
    // The condition is tested here before the next call moves it away.
    _buyTab->InitializeAfterStateUpdate(static_cast<bool>(condition));
    _bulkPurchaseTab->InitializeAfterStateUpdate(std::move(condition));
}

void AgentPlayerSelectTabs::SwitchToOwned() {
    SwitchTab(Tab::Owned);
    // A switch made by code has no tap on the button behind it, so the navigation is told which
    // button is selected.
    _tabNavigation->SetSelectedButton(*_ownedButton);
}

void AgentPlayerSelectTabs::SwitchTab(Tab tab) {
    _ownedTab->SetActive(tab == Tab::Owned);
    _buyTab->GetNode().SetActive(tab == Tab::Buy);
    _bulkPurchaseTab->GetNode().SetActive(tab == Tab::BulkPurchase);
    // Set before the search below, which checks the current tab and would otherwise judge by the
    // one just left.
    _currentTab = tab;
    if (tab != Tab::Owned)
        SearchWhenChanged(true);
}

void AgentPlayerSelectTabs::SearchWhenChanged(bool force) {
    if (!_initialized)
        return;
    const auto& state = Stores().GetState<AgentPlayerSelectPopupState>();
    const auto classes = state.ClassList();
    const bool changed = classes != _classIds || state.MinGrade != _minGrade || state.MaxGrade != _maxGrade ||
                         state.MinOvr != _minOvr || state.MaxOvr != _maxOvr;
    // Noted before the callback runs, so that a state change made by the search itself is not read
    // as a new filter. If the minimum grade goes from 1 to 3, 3 is stored, one search starts, and
    // the next notification with 3 finds no difference. The values are noted on the owned tab too,
    // where no search follows.
    _classIds = classes;
    _minGrade = state.MinGrade;
    _maxGrade = state.MaxGrade;
    _minOvr = state.MinOvr;
    _maxOvr = state.MaxOvr;
    if ((changed || force) && _currentTab != Tab::Owned && _callbacks.Search)
        _callbacks.Search();
}

} // namespace VEXO::Game::UI
