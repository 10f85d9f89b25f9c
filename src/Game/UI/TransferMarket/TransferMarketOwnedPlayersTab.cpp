/*
 * Keeps the lists of the user's registered and reserve cards in step with the stores, and lets one
 * card be focused for comparison. Store changes reach OnDataUpdated, which remembers squad, salary
 * and reserve, then refreshes the open list and the tab buttons; the other list is brought up to
 * date when its tab is opened. Focus follows the compare state: the callbacks given to the tabs
 * only dispatch actions, and FocusPlayer or UnfocusPlayer run once that state has changed. Both
 * lists share one pool of rows, made before either is initialized.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Strings.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "Game/UI/PlayerManagement/PlayerTabsLayout.h"
#include "Game/UI/Players/OwnTeamOvr.h"

namespace VEXO::Game::UI {

/// The market's tab of the user's own cards: the registered ones and the reserve, each row with its sell button.
class TransferMarketOwnedPlayersTab final : public Core::UI::ComponentEx {
    enum class Tab { Registered, Reserve };

    void Start() override {
        // Must be wired before the UnfocusPlayer at the end of Start, which opens the first tab by
        // invoking one of these clicks.
        _tabs.Bar->RegisteredTabButton->AddOnClickAction([this] { OnTabOpened(Tab::Registered); });
        _tabs.Bar->ReserveTabButton->AddOnClickAction([this] { OnTabOpened(Tab::Reserve); });
        _itemsPool = MakePlayerRowPool(*_tabs.RowTemplate, *_tabs.PoolParent);
        _tabs.RegisteredTab->Initialize(_itemsPool);
        _tabs.ReserveTab->Initialize(_itemsPool);
        Subscribe<PlayersState, MenuState, CurrentTeamDerivativeState>(&TransferMarketOwnedPlayersTab::OnDataUpdated);
        // Listens to the favourites group alone, so other changes of the market's state do not
        // refresh the selected player.
        Subscribe(&TransferMarketOwnedPlayersTab::OnFavoritesChanged,
                  {Core::Store::StoreSubscription::To<TransferMarketState>("FavoritesTabGroup")});
        Subscribe<PlayersState, PlayerCompareState>(&TransferMarketOwnedPlayersTab::OnFirstPlayerToCompareUpdated);
        // Nothing is focused yet; the call serves to open the registered tab, the initial value of
        // _focusInitialTab.
        UnfocusPlayer();
    }

    void OnDisable() override { Dispatch(PlayerCompareCanceledAction{}); }

    void OnDestroy() override {
        // The action is set and cleared together with the focused card, so a comparison begun here
        // does not outlive the tab.
        if (_focusedPlayer && _unfocusAction)
            _unfocusAction();
        // The pool is null until Start has made it.
        if (_itemsPool)
            _itemsPool->Clear();
    }

    void OnDataUpdated() {
        const auto& current = GetState<CurrentTeamDerivativeState>();
        const auto& players = GetState<PlayersState>().ExpandedPlayers.Get();
        // Team, squad and cards must all be there. Until then the last values stay, and a later
        // change of one of the stores tries again.
        if (!current.Team || !current.Squad || !players)
            return;
        _currentTeam = current.Team;
        _squadData = current.Squad;
        // Uses the squad stored just above, so the two lines cannot change places.
        _fantasyTeamSalary = PlayersHandler::GetTeamSalary(*players, _squadData);
        _tabs.RegisteredTab->OnTeamSquadDataChanged(_squadData, _fantasyTeamSalary);
        _tabs.ReserveTab->OnTeamSquadDataChanged(_squadData, _fantasyTeamSalary);
        // Taken over even while the registered tab is open, because the reserve's counter is shown
        // on the tab bar all the time.
        _reservePlayers = GetState<PlayersState>().ReserveCards;
        if (_tabOpened == Tab::Reserve)
            ShowReserve(true);
        else
            ShowRegistered(true);
        UpdateTabButtons();
    }

    void OnFavoritesChanged() const { _tabs.ReserveTab->RefreshSelectedPlayer(); }

    void ShowRegistered(bool refresh) {
        RowsFor(_registeredRows, GetState<PlayersState>().RegisteredCards);
        _tabs.RegisteredTab->OnPlayersUpdate(_registeredRows.Shared(), refresh);
    }

    /// Rows kept over a change that they do not show, which the tab holds at the same prices and as they would be
    /// marked now, are left in view as they are: a reserve of thousands is neither copied nor sorted again, as when a
    /// change of the menu leaves the market. The prices are written into the cards' records, so they are counted.
    void ShowReserve(bool refresh) {
        // Read before RowsFor, so that a count still equal afterwards tells that the kept rows
        // were used and none were made.
        const int made = _reserveRows.Made();
        RowsFor(_reserveRows, _reservePlayers);
        const std::uint64_t prices = GetState<PlayersState>().ServerPlayersChanges;
        // The exchange stores the new count and yields the old one. It stands before the test
        // below, so the count is recorded whether or not the rows are given to the tab.
        const bool isAtTheSamePrices = std::exchange(_reservePricesShown, prices) == prices;
        // Opening the tab passes false for refresh and so gets past this test: the rows are then
        // handed over even if nothing has changed.
        if (refresh && _reserveRows.Made() == made && isAtTheSamePrices &&
            _tabs.ReserveTab->HoldsRowsMarkedAsAt(GetStore<SyncTimeState::Store>().SynchronizedDate()))
            return;
        // The tab holds the kept rows with them, not a copy of its own.
        _tabs.ReserveTab->OnPlayersUpdate(_reserveRows.Shared(), refresh);
    }

    // One place for what rows are made from: the cards, the squad, the simulated team colour boost
    // and the synchronized date. Both lists therefore get theirs from the same inputs.
    const PlayerRowMap& RowsFor(RememberedPlayerRows& rows, const Ref<const PlayerList>& cards) const {
        return rows.Of(cards, _squadData, GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData,
                       GetStore<SyncTimeState::Store>().SynchronizedDate());
    }

    void OnTabOpened(Tab tab) {
        // Set first, since UpdateTabButtons picks the colours and the crest by it.
        _tabOpened = tab;
        // A tab can be opened before its data has come. The switch still takes place, and
        // OnDataUpdated fills the list later.
        if (GetState<PlayersState>().ExpandedPlayers.Get()) {
            _reservePlayers = GetState<PlayersState>().ReserveCards;
            if (_squadData)
                tab == Tab::Reserve ? ShowReserve(false) : ShowRegistered(false);
        }
        UpdateTabButtons();
        const auto opened = tab == Tab::Registered ? *_tabs.RegisteredTab : *_tabs.ReserveTab;
        const auto other = tab == Tab::Registered ? *_tabs.ReserveTab : *_tabs.RegisteredTab;
        // The opened list takes over the other's scroll position before it is shown, so switching
        // keeps the user at the same height.
        opened->ScrollTo(other->ScrollPosition());
        other->SetOpened(false);
        opened->SetOpened(true);
    }

    void UpdateTabButtons() {
        const Color selected = _tabs.TabNavigation->SelectedTextColor();
        const Color normal = _tabs.TabNavigation->DefaultTextColor();
        const Color registeredColor = _tabOpened == Tab::Registered ? selected : normal;
        const Color reserveColor = _tabOpened == Tab::Reserve ? selected : normal;
        _tabs.Bar->RegisteredTabCounter->SetColor(registeredColor);
        _tabs.Bar->RegisteredTabSalaryIcon->SetColor(registeredColor);
        _tabs.Bar->ReserveTabCounter->SetColor(reserveColor);
        _tabs.Bar->ReserveTabIcon->SetColor(reserveColor);

        const bool isFantasyTeam = GetState<MenuState>().GameMode == GameMode::FantasyTeam;
        _tabs.Bar->RegisteredTabButton->SetKey(isFantasyTeam ? "$TEAMSELECT_BUTTON_ATEAM_TITLE" : "$M_GROUPMGT_TEAMA");
        _tabs.Bar->RegisteredTabSalaryIcon->SetActive(isFantasyTeam);
        _tabs.Bar->RegisteredTabCounter->SetActive(isFantasyTeam);
        _tabs.Bar->ReserveTabButton->SetKey("$M_PLAYERLIST_UNREGISTED");
        const auto& statics = GetStore<StaticDataState::Store>();
        if (isFantasyTeam) {
            const std::int64_t cap = statics.GetSalaryCap();
            // Only a salary above the cap changes the colour: with a cap of 200, a salary of 200
            // keeps the tab's colour and 201 takes the warning one. The reserve's counter below
            // follows the same rule.
            _tabs.Bar->RegisteredTabCounter->SetMarkup(CounterMarkup(
                cap < _fantasyTeamSalary ? *_tabs.SalaryOverCapTextColor : registeredColor, _fantasyTeamSalary, cap));
        }
        const std::int64_t limit = statics.GetGroupReserveMaxPlayers();
        const auto count = static_cast<std::int64_t>(_reservePlayers->size());
        _tabs.Bar->ReserveTabCounter->SetMarkup(
            CounterMarkup(limit < count ? *_tabs.NumberOfPlayersOverCapTextColor : reserveColor, count, limit));
        // The team is unknown until the first complete data, and the crest is left alone until
        // then.
        if (_currentTeam)
            _tabs.ShowCrest(_currentTeam->ServerTeam, _tabOpened == Tab::Reserve);
    }

    /// A card that is not the user's, such as a favourite, is compared without a focus here.
    void OnFirstPlayerToCompareUpdated() {
        const auto& first = GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        // Looked up among the user's cards on each change, so a focused card that has left them
        // gives null here and loses its focus.
        const Ref<PlayerExpanded> card =
            first ? FindPlayer(GetState<PlayersState>().Cards(), first->ServerPlayerId()) : nullptr;
        const std::string focusedId = _focusedPlayer ? _focusedPlayer->ServerPlayerId() : std::string();
        // Compared by id, with an empty id for no card. Two empty ids also match, so updates that
        // leave the choice as it was end here.
        if (focusedId == (card ? card->ServerPlayerId() : std::string()))
            return;
        if (!card) {
            UnfocusPlayer();
            return;
        }
        FocusPlayer(card);
    }

    void FocusPlayer(const Ref<PlayerExpanded>& card) {
        _focusedPlayer = card;
        _unfocusAction = [] { Dispatch(PlayerCompareCanceledAction{}); };
        // Remembers where the comparison began, since the user may change tabs during it and
        // UnfocusPlayer leads back to this one.
        _focusInitialTab = _tabOpened;
        // Searches the rows last made for either list. If the card has none, both tabs drop their
        // focus view, though it stays recorded as the focused card.
        const PlayerManagementScrollItemContent* row = RowOfCard(_registeredRows.Last(), _reserveRows.Last(), *card);
        if (!row) {
            _tabs.RegisteredTab->UnfocusPlayer();
            _tabs.ReserveTab->UnfocusPlayer();
            return;
        }
        const PlayerInfoOverrides overrides = SquadColourOverrides(
            *card, _squadData, GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData);
        // Works on a copy, because the rows given to it may be shared with the kept ones. The
        // focused card is the one marked inactive, so that it is not offered for comparison with
        // itself.
        const auto filter = [card](const PlayerRows& rows) {
            PlayerRows copies = rows;
            for (auto& each : copies)
                each.IsActive = each.Player->ServerPlayerId() != card->ServerPlayerId();
            return copies;
        };
        // Both tabs receive the focus, so the second card can be chosen from either list.
        for (const auto& tab : {*_tabs.RegisteredTab, *_tabs.ReserveTab})
            tab->FocusPlayer(
                *row, *_tabs.FocusedPlayerCompareIcon, filter, _unfocusAction,
                [card](const Ref<PlayerExpanded>& other) { Dispatch(PlayerCompareRequestedAction{card, other}); },
                overrides);
    }

    // Goes back through the button's click rather than setting the tab directly, so that rows,
    // colours and scroll position are handled as for a click by the user.
    void UnfocusPlayer() {
        (_focusInitialTab == Tab::Registered ? *_tabs.Bar->RegisteredTabButton : *_tabs.Bar->ReserveTabButton)
            ->InvokeOnClick();
        _tabs.RegisteredTab->UnfocusPlayer();
        _tabs.ReserveTab->UnfocusPlayer();
        _focusedPlayer = nullptr;
        _unfocusAction = nullptr;
    }

    PlayerTabsLayout _tabs{this};

    std::shared_ptr<PlayerRowPool> _itemsPool;
    Ref<TeamExpanded> _currentTeam;
    Ref<TeamSquadData> _squadData;
    // Starts as an empty list, not null, so that UpdateTabButtons can read its size before the
    // first data.
    Ref<const PlayerList> _reservePlayers = MakeRef<PlayerList>();
    // Rows kept between updates. FocusPlayer also looks here for the row of the card to be
    // compared.
    RememberedPlayerRows _registeredRows;
    RememberedPlayerRows _reserveRows;
    /// `ServerPlayersChanges` when the reserve's rows were last given to its tab.
    std::uint64_t _reservePricesShown = 0;
    // Worked out in OnDataUpdated and used again whenever the counter is redrawn, such as on a
    // change of tab.
    std::int64_t _fantasyTeamSalary = 0;
    Tab _tabOpened = Tab::Registered;
    Tab _focusInitialTab = Tab::Registered;
    Ref<PlayerExpanded> _focusedPlayer;
    std::function<void()> _unfocusAction;
};
VEXO_COMPONENT(TransferMarketOwnedPlayersTab)

} // namespace VEXO::Game::UI
