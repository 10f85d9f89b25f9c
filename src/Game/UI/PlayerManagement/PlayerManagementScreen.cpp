/*
 * Shows the registered and reserve cards in two tabs that share one row pool, and keeps them in
 * step with the stores. Subscriptions made in Start feed it: new cards are stored in
 * OnPlayersUpdated, then OnDataUpdated takes the team and squad, hands them to both tabs and
 * remakes the open tab's rows. Presses go out as dispatched actions, and the swap and compare
 * states that come back decide which card is focused. While a picked swap is in flight,
 * _playerSwapHappening holds back OnDataUpdated, so whatever ends the swap must clear that flag
 * before refreshing.
 */
#include "Core/UI/Slice.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "Game/UI/PlayerManagement/PlayerTabsLayout.h"
#include "Game/UI/Players/OwnTeamOvr.h"

#include <cmath>

namespace VEXO::Game::UI {

namespace {

bool IsFantasyTeam() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<MenuState>().GameMode ==
           GameMode::FantasyTeam;
}

} // namespace

/// The user's cards in two lists, the registered ones and the reserve. A card is picked in either list to see what may
/// be done with it; a swap or a comparison picks its partner in the lists too.
class PlayerManagementScreen final : public Core::UI::Slice {
public:
    enum class Tab { Registered, Reserve };

private:
    // The order matters: the tab buttons get their actions first, because UnfocusPlayer below
    // opens a tab by invoking a button's click, and the pool is made before the tabs that are
    // initialized with it.
    void Start() override {
        _tabs.Bar->RegisteredTabButton->AddOnClickAction([this] { OnTabOpened(Tab::Registered); });
        _tabs.Bar->ReserveTabButton->AddOnClickAction([this] { OnTabOpened(Tab::Reserve); });

        _itemsPool = MakePlayerRowPool(*_tabs.RowTemplate, *_tabs.PoolParent, *_tabs.SpareRows);
        _circularProgressBar->SetDescription("$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_BUTTON_PROGRESS");
        _circularProgressBar->GetNode().SetActive(false);
        _tabs.RegisteredTab->Initialize(_itemsPool);
        _tabs.ReserveTab->Initialize(_itemsPool);

        Subscribe(&PlayerManagementScreen::OnPlayersUpdated,
                  {Core::Store::StoreSubscription::To<PlayersState>(PlayersState::DataGroupExpandedPlayers)});
        Subscribe<CurrentTeamDerivativeState>(&PlayerManagementScreen::OnDataUpdated);
        Subscribe<PlayerSwapState>(&PlayerManagementScreen::OnPlayerToSwapUpdated);
        Subscribe<PlayersState, PlayerCompareState>(&PlayerManagementScreen::OnFirstPlayerToCompareUpdated);
        Subscribe(&PlayerManagementScreen::OnBulkSaleProgress,
                  {Core::Store::StoreSubscription::To<TransferMarketState>(TransferMarketState::BulkSellGroup)});

        // Nothing is focused yet. The call clicks the button of _focusInitialTab, which starts as
        // Registered, and so opens that tab through OnTabOpened.
        UnfocusPlayer();
        _presetRadioButtons->SetRadioButtonsForPresets([this](int preset) { OnPresetSelected(preset); },
                                                       GetState<CurrentTeamDerivativeState>().Team);
        _helpButton->OnClick([] { Dispatch(PlayerManagementHelpButtonPressedAction{}); });
    }

    /// A second close while the first one's navigation runs is dropped; a screen kept in the history and shown again
    /// may be left again.
    void OnShow() override { _alreadyNavigatedBack = false; }
    void OnScreenUpdateFinishedOneShot() override { Dispatch(PlayerManagementScreenUpdateFinished{}); }
    void OnAndroidBackButton() override { OnCloseButtonPressed().Forget(); }
    // The pool is null if Start has not run.
    void OnDestroy() override {
        if (_itemsPool)
            _itemsPool->Clear();
    }

    Handle<PlayerManagementTab> TabOf(Tab tab) const {
        return tab == Tab::Registered ? *_tabs.RegisteredTab : *_tabs.ReserveTab;
    }
    Handle<TabButton> ButtonOf(Tab tab) const {
        return tab == Tab::Registered ? *_tabs.Bar->RegisteredTabButton : *_tabs.Bar->ReserveTabButton;
    }

    // Handles the new cards of a swap whether they arrive before or after the swap state reports
    // success. If they come first, the card is still focused and its id is taken from there; if
    // they come later, OnPlayerToSwapUpdated has already cleared the focus and left the id in
    // _swappedPlayerId. The id is dropped at the end so that a later update does not replay the
    // animation.
    void OnPlayersUpdated() {
        const auto& players = GetState<PlayersState>();
        _expandedPlayers = players.ExpandedPlayers.Get();
        _registeredPlayers = players.RegisteredCards;
        _reservePlayers = players.ReserveCards;
        std::optional<std::string> focusedId = _swappedPlayerId;
        // Read before UnfocusPlayer clears the focused card; a card still in focus takes
        // precedence over the remembered id.
        if (_focusedPlayer)
            focusedId = _focusedPlayer->ServerPlayerId();
        // The flag has to be down before OnDataUpdated runs, which would otherwise return at once
        // and leave the old rows on show.
        if (std::exchange(_playerSwapHappening, false))
            UnfocusPlayer();
        OnDataUpdated();
        // Both tabs are told, since a swap can leave the card in either list.
        if (focusedId && GetState<PlayerSwapState>().IsSwapSuccessful) {
            _tabs.RegisteredTab->PlayAnimationAfterSwap(*focusedId).Forget();
            _tabs.ReserveTab->PlayAnimationAfterSwap(*focusedId).Forget();
        }
        _swappedPlayerId.reset();
    }

    // Takes the team, squad and boosts from the stores and refreshes everything that depends on
    // them. It does nothing during a swap, or until team, squad and cards are all there; the
    // handlers that end a swap call it again, so changes held back are not lost.
    void OnDataUpdated() {
        if (_playerSwapHappening)
            return;
        const auto& current = GetState<CurrentTeamDerivativeState>();
        if (!current.Team || !current.Squad || !_expandedPlayers)
            return;
        // The first team to arrive counts as no change, because _currentTeam is still null then.
        // Later, going from squad 1 to squad 2 gives true and shows the notice for preset 2.
        const bool isOtherSquad = _currentTeam && current.Team->SelectedSquad() != _lastSquadSelected;
        if (isOtherSquad)
            ShowPresetChangedNotification(static_cast<int>(current.Team->SelectedSquad()));
        _currentTeam = current.Team;
        _lastSquadSelected = current.Team->SelectedSquad();
        _squadData = current.Squad;
        _simulatedTeamColorBoosts = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
        // Summed before the tabs and UpdateTabButtons use it; the closing check in
        // OnCloseButtonPressed compares the same total with the cap.
        _fantasyTeamSalary = CardIndex::Of(_expandedPlayers)->TeamSalary(_squadData);
        _tabs.RegisteredTab->OnTeamSquadDataChanged(_squadData, _fantasyTeamSalary);
        _tabs.ReserveTab->OnTeamSquadDataChanged(_squadData, _fantasyTeamSalary);
        // Left out while a card is focused, since FocusPlayer has disabled these buttons until
        // UnfocusPlayer enables them again.
        if (_focusedPlayer == nullptr)
            _presetRadioButtons->SetRadioButtonsForPresets([this](int preset) { OnPresetSelected(preset); },
                                                           _currentTeam);

        // The closed tab's rows are not remade here; OnTabOpened does that when the tab is next
        // opened.
        if (_tabOpened == Tab::Reserve)
            OnReservePlayersUpdate(isOtherSquad);
        else
            OnRegisteredPlayersUpdate(true);
        UpdateTabButtons();
    }

    // Makes the rows on the calling thread, unlike the reserve's. A data change passes true for
    // refreshScroll, opening the tab passes false.
    void OnRegisteredPlayersUpdate(bool refreshScroll) {
        _tabs.RegisteredTab->OnPlayersUpdate(RowsOf(ConvertPlayerData(_registeredItemsData, _registeredPlayers)),
                                             refreshScroll);
    }

    /// A reserve of thousands is rated, marked and sorted on a worker while its tab shows its loading state; a later
    /// change makes its own rows, and the earlier ones are dropped. An order tapped meanwhile sorts them again. Rows
    /// kept of the same cards, squad and boosts are not rated again, but still marked and sorted there, unless the tab
    /// holds them with the marks that they would be given now and at the same prices; the tab shows the rows that it
    /// holds meanwhile. The prices are written into the cards' records, so their changes are counted.
    void OnReservePlayersUpdate(bool isOtherSquad = false) {
        PlayerRowsMadeOf madeOf = PlayerRowsMadeOf::Of(_reservePlayers, _squadData, _simulatedTeamColorBoosts);
        std::shared_ptr<const PlayerRowMap> kept = _reserveItemsData.Lent(madeOf);
        // A price change alone leaves cards, squad and boosts the same, so it is noticed by the
        // counter: rows asked for at 7 are asked for again once it stands at 8.
        const bool isAtTheSamePrices = _reservePricesAsked == GetState<PlayersState>().ServerPlayersChanges;
        if (kept && isAtTheSamePrices &&
            _tabs.ReserveTab->HoldsRowsMarkedAsAt(GetStore<SyncTimeState::Store>().SynchronizedDate())) {
            // Another squad in use shows the list afresh, even one that places and rates the reserve alike.
            if (isOtherSquad)
                _tabs.ReserveTab->ShowAfresh();
            return;
        }
        MakeReserveRows(std::move(madeOf), std::move(kept)).Forget();
    }

    // Reads the time, the prices and the order before the wait and gives the worker its own
    // copies, so the worker touches neither this screen nor the stores. The parameters are taken
    // by value because the coroutine outlives its caller's locals.
    Task<> MakeReserveRows(PlayerRowsMadeOf madeOf, std::shared_ptr<const PlayerRowMap> kept) {
        const PlayerManagementTab::RowsAsked asked = _tabs.ReserveTab->AskRows(/*remarking=*/kept != nullptr);
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        // Noted when asking, not when the rows arrive, so a price change during the work makes the
        // next OnReservePlayersUpdate ask again.
        _reservePricesAsked = GetState<PlayersState>().ServerPlayersChanges;
        // madeOf is copied into the lambda because Keep needs it after the wait, while kept is no
        // longer needed here and is moved.
        SortedPlayerRows rows = co_await RunOnWorker(
            [madeOf, kept = std::move(kept), now, prices = BasePricesOf(*madeOf.Cards), order = asked.Order] {
                return kept ? madeOf.Sorted(*kept, now, prices, order) : madeOf.Sorted(now, prices, order);
            });
        // Checked before Keep, so that rows overtaken by a later request neither reach the tab nor
        // replace the remembered ones.
        if (!_tabs.ReserveTab->TakesRows(asked))
            co_return;
        _reserveItemsData.Keep(madeOf, std::move(rows.ById));
        _tabs.ReserveTab->OnPlayersUpdate(std::move(rows.Shown), asked.Asking.SortedBy);
    }

    const PlayerRowMap& ConvertPlayerData(RememberedPlayerRows& rows, const Ref<const PlayerList>& cards) const {
        return rows.Of(cards, _squadData, _simulatedTeamColorBoosts,
                       GetStore<SyncTimeState::Store>().SynchronizedDate());
    }

    // Switches tabs for a real press as well as for the clicks invoked by UnfocusPlayer and by a
    // swap. The rows are brought up to date first, as OnDataUpdated refreshes just the open tab;
    // before the first cards arrive that step is skipped and the tab merely opens.
    void OnTabOpened(Tab tab) {
        _tabOpened = tab;
        if (_expandedPlayers)
            tab == Tab::Reserve ? OnReservePlayersUpdate() : OnRegisteredPlayersUpdate(false);
        UpdateTabButtons();
        const Tab other = tab == Tab::Registered ? Tab::Reserve : Tab::Registered;
        // The newly opened tab takes over the other's scroll position, read before that one is
        // closed.
        TabOf(tab)->ScrollTo(TabOf(other)->ScrollPosition());
        TabOf(other)->SetOpened(false);
        TabOf(tab)->SetOpened(true);
    }

    // Stores the counter colours before the two text methods run, because they use them as the
    // colour for a count within its limit. The salary icon and counter are shown for a fantasy
    // team only.
    void UpdateTabButtons() {
        const Color selected = _tabs.TabNavigation->SelectedTextColor();
        const Color normal = _tabs.TabNavigation->DefaultTextColor();
        _registeredCounterColor = _tabOpened == Tab::Registered ? selected : normal;
        _reserveCounterColor = _tabOpened == Tab::Reserve ? selected : normal;
        _tabs.Bar->RegisteredTabCounter->SetColor(_registeredCounterColor);
        _tabs.Bar->RegisteredTabSalaryIcon->SetColor(_registeredCounterColor);
        _tabs.Bar->ReserveTabCounter->SetColor(_reserveCounterColor);
        _tabs.Bar->ReserveTabIcon->SetColor(_reserveCounterColor);

        const bool isFantasyTeam = IsFantasyTeam();
        _tabs.Bar->RegisteredTabButton->SetKey(isFantasyTeam ? "$TEAMSELECT_BUTTON_ATEAM_TITLE" : "$M_GROUPMGT_TEAMA");
        _tabs.Bar->RegisteredTabSalaryIcon->SetActive(isFantasyTeam);
        _tabs.Bar->RegisteredTabCounter->SetActive(isFantasyTeam);
        _tabs.Bar->ReserveTabButton->SetKey("$M_PLAYERLIST_UNREGISTED");
        if (isFantasyTeam)
            SetSalaryText();
        SetReserveText();

        if (_currentTeam)
            _tabs.ShowCrest(_currentTeam->ServerTeam, _tabOpened == Tab::Reserve);
    }

    // Reaching the cap exactly is allowed: with a cap of 200, a salary of 200 keeps the tab's
    // colour and 201 takes the over-cap colour.
    void SetSalaryText() const {
        const std::int64_t cap = GetStore<StaticDataState::Store>().GetSalaryCap();
        const Color color = cap < _fantasyTeamSalary ? *_tabs.SalaryOverCapTextColor : _registeredCounterColor;
        _tabs.Bar->RegisteredTabCounter->SetMarkup(CounterMarkup(color, _fantasyTeamSalary, cap));
    }

    // As with the salary, a count equal to the limit is not over it. The size is cast to a signed
    // type to be compared with the signed limit.
    void SetReserveText() const {
        const std::int64_t limit = GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
        const auto count = static_cast<std::int64_t>(_reservePlayers->size());
        const Color color = limit < count ? *_tabs.NumberOfPlayersOverCapTextColor : _reserveCounterColor;
        _tabs.Bar->ReserveTabCounter->SetMarkup(CounterMarkup(color, count, limit));
    }

    // Picking the preset already in use does nothing. Otherwise the screen itself changes nothing
    // here; the new squad comes back through CurrentTeamDerivativeState and OnDataUpdated.
    void OnPresetSelected(int preset) const {
        if (_currentTeam && _currentTeam->SelectedSquad() != preset)
            Dispatch(ChangeTeamPresetAction{preset, _currentTeam});
    }

    // The name is read from the preset's button, so preset must be the index of an existing one.
    // OnDataUpdated calls this before it sets the buttons up again, so the label is the one from
    // the last setup.
    void ShowPresetChangedNotification(int preset) const {
        const std::string name = _presetRadioButtons->At(preset).GetToggle().Label().GetText();
        _notifications->ShowNotification(Localize("$M_PLAYERLIST_FORMATIONCHANGE_NOTICE", {name}), true);
    }

    PlayerInfoOverrides FocusOverrides(const PlayerExpanded& card) const {
        return SquadColourOverrides(card, _squadData, _simulatedTeamColorBoosts);
    }

    /// Every change of the swap state ends a swap in flight: its success, its cancellation, or its refusal, which
    /// leaves the first card picked.
    void OnPlayerToSwapUpdated() {
        const auto& swap = GetState<PlayerSwapState>();
        if (_playerSwapHappening) {
            _playerSwapHappening = false;
            // The id is saved before UnfocusPlayer clears the card, for OnPlayersUpdated to
            // animate it when the new lists arrive.
            if (swap.IsSwapSuccessful && _focusedPlayer) {
                // The swapped cards arrive in the players store, if they have not yet.
                _swappedPlayerId = _focusedPlayer->ServerPlayerId();
                UnfocusPlayer();
                // Lifts the lock put on this button below when the swap was started from the
                // reserve.
                _tabs.Bar->ReserveTabButton->SetInteractivity(true);
                return;
            }
            // What changed while the request was out shows now.
            OnDataUpdated();
        }
        const Ref<PlayerExpanded> card = swap.PlayerToSwap;
        if (!card) {
            if (_focusedPlayer) {
                UnfocusPlayer();
                _tabs.Bar->ReserveTabButton->SetInteractivity(true);
            }
            return;
        }
        // A refused request leaves the same card picked, and its focus as it was.
        if (_focusedPlayer && _focusedPlayer->ServerPlayerId() == card->ServerPlayerId())
            return;
        FocusPlayer(
            card, *_focusedPlayerSwapIcon,
            [this, card](const PlayerRows& rows) {
                // The filter runs on the tab's rows and reads _squadData at each call, so it
                // follows a changed squad. Without a squad no partner can be judged, and the list
                // comes out empty.
                PlayerRows kept;
                if (!_squadData)
                    return kept;
                for (const auto& row : rows) {
                    if (PlayerSwapHandler::IsPlayerSwappable(*card, *row.Player, _squadData))
                        kept.push_back(row);
                }
                return kept;
            },
            [this] {
                // Lowered before the dispatch, so that the resulting state change is not taken for
                // the end of a request in flight.
                _playerSwapHappening = false;
                Dispatch(PlayerSwapCanceledAction{});
            },
            [this, card](const Ref<PlayerExpanded>& partner) { OnSwapPartnerPicked(card, partner); },
            FocusOverrides(*card));
        // Partners for a reserve card are picked from the registered list, so that tab is opened
        // and the way back is barred until the swap ends. This has to follow FocusPlayer, which
        // records Reserve as the tab to return to; clicking earlier would make it record
        // Registered.
        if (_tabOpened == Tab::Reserve) {
            _tabs.Bar->RegisteredTabButton->InvokeOnClick();
            _tabs.Bar->ReserveTabButton->SetInteractivity(false);
        }
    }

    // Sends the swap request and raises _playerSwapHappening before it, so that store changes set
    // off by the dispatch already find the flag up. Without a team or squad the pick is ignored.
    void OnSwapPartnerPicked(const Ref<PlayerExpanded>& card, const Ref<PlayerExpanded>& partner) {
        if (!_currentTeam || !_squadData)
            return;
        // The cards stay listed: a refused swap publishes no new ones.
        _playerSwapHappening = true;
        const auto& rows = _tabs.RegisteredTab->FilteredPlayersData();
        // The over-cap mark lies in the row, not in the card, so the partner's row is looked up by
        // id, first among the registered rows and then in the reserve. A partner found in neither
        // counts as within the cap.
        auto row = std::ranges::find(rows, partner->ServerPlayerId(),
                                     [](const auto& each) { return each.Player->ServerPlayerId(); });
        bool overCap = row != rows.end() && row->SwapResultOverSalaryCap;
        if (row == rows.end()) {
            const auto& reserve = _tabs.ReserveTab->FilteredPlayersData();
            const auto inReserve = std::ranges::find(reserve, partner->ServerPlayerId(),
                                                     [](const auto& each) { return each.Player->ServerPlayerId(); });
            overCap = inReserve != reserve.end() && inReserve->SwapResultOverSalaryCap;
        }
        // This is a warning only; the request below is sent all the same.
        if (overCap && IsFantasyTeam())
            _notifications->ShowNotification(Localize("$M_SALARY_OVER_MARK_MESSAGE_DESC"), false);
        Dispatch(PlayerSwapRequestedAction{card, partner, _currentTeam, _squadData, *_registeredPlayers});
    }

    // Runs on changes of the cards as well as of the comparison. The first card is looked up again
    // by id among the present cards, so one that is no longer listed counts as not picked and
    // loses the focus.
    void OnFirstPlayerToCompareUpdated() {
        const auto& first = GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        Ref<PlayerExpanded> card;
        if (first)
            card = FindPlayer(GetState<PlayersState>().Cards(), first->ServerPlayerId());
        if (!_expandedPlayers)
            return;
        // An empty id stands for no card, so one comparison covers both quiet cases: nothing
        // focused and nothing picked, or the same card in both. Focusing again is thereby avoided
        // when unrelated card data changes.
        const std::string focusedId = _focusedPlayer ? _focusedPlayer->ServerPlayerId() : std::string();
        if (focusedId == (card ? card->ServerPlayerId() : std::string()))
            return;
        if (!card) {
            // A swap holds the focus then, and ends it itself.
            if (!GetState<PlayerSwapState>().PlayerToSwap)
                UnfocusPlayer();
            return;
        }
        FocusPlayer(
            card, *_tabs.FocusedPlayerCompareIcon,
            [card](const PlayerRows& rows) {
                // Works on a copy, as the rows passed in are const. All rows stay listed, but the
                // first card's own row is made inactive so that it cannot be compared with itself,
                // and the over-cap marks of a swap are cleared.
                PlayerRows copies = rows;
                for (auto& row : copies) {
                    row.IsActive = row.Player->ServerPlayerId() != card->ServerPlayerId();
                    row.SwapResultOverSalaryCap = false;
                }
                return copies;
            },
            [] { Dispatch(PlayerCompareCanceledAction{}); },
            [card](const Ref<PlayerExpanded>& other) { Dispatch(PlayerCompareRequestedAction{card, other}); },
            FocusOverrides(*card));
    }

    // Puts one card above both lists and narrows them with the filter, for a swap or a comparison.
    // If the card has no row even after both lists are built, the tabs show no focus, yet
    // _focusedPlayer and _unfocusAction stay set, so the back button still cancels the pick.
    void FocusPlayer(const Ref<PlayerExpanded>& card, const Sprite& icon, const PlayerManagementTab::Filter& filter,
                     std::function<void()> onCancel, const PlayerManagementTab::Picked& onOtherPlayerSelected,
                     const PlayerInfoOverrides& overrides) {
        _focusedPlayer = card;
        _unfocusAction = onCancel;
        _focusInitialTab = _tabOpened;
        const PlayerManagementScrollItemContent* row =
            RowOfCard(_registeredItemsData.Last(), _reserveItemsData.Last(), *card);
        if (!row && _expandedPlayers) {
            // Its list has not been built: build both, so that the card can stand above them.
            row = RowOfCard(ConvertPlayerData(_registeredItemsData, _registeredPlayers),
                            ConvertPlayerData(_reserveItemsData, _reservePlayers), *card);
        }
        if (!row) {
            _tabs.RegisteredTab->UnfocusPlayer();
            _tabs.ReserveTab->UnfocusPlayer();
            return;
        }
        // Both tabs get the focus, so it is still there when the user changes tabs while choosing
        // a partner.
        for (const auto& tab : {*_tabs.RegisteredTab, *_tabs.ReserveTab})
            tab->FocusPlayer(*row, icon, filter, onCancel, onOtherPlayerSelected, overrides);
        _presetRadioButtons->DisableButtons();
    }

    // Returns to the tab where the focus began and clears it everywhere. It does not run
    // _unfocusAction: that one tells the store of a cancellation, while this method answers a
    // change that the store has already made.
    void UnfocusPlayer() {
        ButtonOf(_focusInitialTab)->InvokeOnClick();
        _tabs.RegisteredTab->UnfocusPlayer();
        _tabs.ReserveTab->UnfocusPlayer();
        _focusedPlayer = nullptr;
        _unfocusAction = nullptr;
        _presetRadioButtons->EnableButtons();
    }

    // Below 1 the bar is shown unless the value is the idle one, compared with a tolerance because
    // it is a float. At 1 or more visibility is left alone, so a bar already on show is still
    // given its final value, and one that is hidden stays hidden.
    void OnBulkSaleProgress() const {
        const float progress = GetState<TransferMarketState>().BulkSellProgress;
        if (progress < 1) {
            const bool idle = std::abs(progress - TransferMarketState::NoBulkSale) < 1e-4f;
            _circularProgressBar->GetNode().SetActive(!idle);
        }
        if (_circularProgressBar->GetNode().IsActiveSelf())
            _circularProgressBar->SetProgress(progress);
    }

    // With a card focused, a press just cancels the pick and the screen stays. Otherwise a fantasy
    // team over its salary cap must be confirmed first, and then the screen is left.
    Task<> OnCloseButtonPressed() {
        if (_focusedPlayer && _unfocusAction) {
            _unfocusAction();
            co_return;
        }
        if (IsFantasyTeam() && GetStore<StaticDataState::Store>().GetSalaryCap() < _fantasyTeamSalary) {
            const auto answer = co_await OpenPopup(SalaryOverCapConfirmationPopupConfig{});
            if (!answer.Confirmed)
                co_return;
        }
        // The flag is raised only here, after the popup, so declining the popup leaves the screen
        // closable. Two presses that both get this far navigate once.
        if (!std::exchange(_alreadyNavigatedBack, true))
            NavigateBack();
    }

    Bound<RadioButtons> _presetRadioButtons{this, "presetRadioButtons"};
    Bound<Button> _helpButton{this, "helpButton"};
    Bound<CircularProgressBar> _circularProgressBar{this, "circularProgressBar"};
    PlayerTabsLayout _tabs{this};
    Bound<Sprite> _focusedPlayerSwapIcon{this, "focusedPlayerSwapIcon"};

    Core::Inject<INotificationManager> _notifications;

    Ref<TeamExpanded> _currentTeam;
    Ref<TeamSquadData> _squadData;
    // Means something only once _currentTeam is set; OnDataUpdated tests that first, so the
    // initial 0 is not mistaken for a squad.
    std::int64_t _lastSquadSelected = 0;
    Ref<SimulatedTeamColorBoostData> _simulatedTeamColorBoosts;
    // Null until the first cards arrive, which is how the other methods tell that there are no
    // rows to make yet.
    Ref<const PlayerList> _expandedPlayers;
    // This list and the reserve start out empty rather than null, because SetReserveText reads the
    // reserve's size as soon as Start opens a tab.
    Ref<const PlayerList> _registeredPlayers = MakeRef<PlayerList>();
    Ref<const PlayerList> _reservePlayers = MakeRef<PlayerList>();
    RememberedPlayerRows _registeredItemsData;
    RememberedPlayerRows _reserveItemsData;
    /// `ServerPlayersChanges` when the reserve's rows were last asked for.
    std::uint64_t _reservePricesAsked = 0;
    std::int64_t _fantasyTeamSalary = 0;
    Tab _tabOpened = Tab::Registered;
    // The tab that was open when a card was focused, and the one UnfocusPlayer goes back to.
    Tab _focusInitialTab = Tab::Registered;
    Color _registeredCounterColor;
    Color _reserveCounterColor;
    // Shared by swap and comparison, so one card at most is focused at a time.
    Ref<PlayerExpanded> _focusedPlayer;
    std::function<void()> _unfocusAction;
    /// A picked swap waits for the swap flow to end.
    bool _playerSwapHappening = false;
    /// The focused card of a swap that succeeded, until its new cards are listed.
    std::optional<std::string> _swappedPlayerId;
    bool _alreadyNavigatedBack = false;
    // Shared with both tabs and emptied in OnDestroy.
    std::shared_ptr<PlayerRowPool> _itemsPool;
};

VEXO_SCREEN(PlayerManagementScreen)

} // namespace VEXO::Game::UI
