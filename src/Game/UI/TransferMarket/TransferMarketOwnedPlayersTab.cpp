#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Strings.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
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

namespace VEXO::Game::UI {

/// The market's tab of the user's own cards: the registered ones and the reserve, each row with its sell button.
class TransferMarketOwnedPlayersTab final : public Core::UI::ComponentEx {
    enum class Tab { Registered, Reserve };

    void Start() override {
        _registeredTabButton->AddOnClickAction([this] { OnTabOpened(Tab::Registered); });
        _reserveTabButton->AddOnClickAction([this] { OnTabOpened(Tab::Reserve); });
        _itemsPool = MakePlayerRowPool(*_rowTemplate, *_poolParent);
        _registeredTab->Initialize(_itemsPool);
        _reserveTab->Initialize(_itemsPool);
        Subscribe<PlayersState, MenuState, CurrentTeamDerivativeState>(&TransferMarketOwnedPlayersTab::OnDataUpdated);
        Subscribe(&TransferMarketOwnedPlayersTab::OnFavoritesChanged,
                  {Core::Store::StoreSubscription::To<TransferMarketState>("FavoritesTabGroup")});
        Subscribe<PlayersState, PlayerCompareState>(&TransferMarketOwnedPlayersTab::OnFirstPlayerToCompareUpdated);
        UnfocusPlayer();
    }

    void OnDisable() override { Dispatch(PlayerCompareCanceledAction{}); }

    void OnDestroy() override {
        if (_focusedPlayer && _unfocusAction)
            _unfocusAction();
        if (_itemsPool)
            _itemsPool->Clear();
    }

    void OnDataUpdated() {
        const auto& current = GetState<CurrentTeamDerivativeState>();
        const auto& players = GetState<PlayersState>().ExpandedPlayers.Get();
        if (!current.Team || !current.Squad || !players)
            return;
        _currentTeam = current.Team;
        _squadData = current.Squad;
        _registeredTab->OnTeamSquadDataChanged(_squadData);
        _reserveTab->OnTeamSquadDataChanged(_squadData);
        _reservePlayers = PlayersHandler::GetReservePlayers(*players);
        if (_tabOpened == Tab::Reserve)
            ShowReserve(true);
        else
            ShowRegistered(true);
        _fantasyTeamSalary = PlayersHandler::GetTeamSalary(*players, _squadData);
        UpdateTabButtons();
    }

    void OnFavoritesChanged() const { _reserveTab->RefreshSelectedPlayer(); }

    void ShowRegistered(bool refresh) {
        _registeredItemsData =
            ConvertPlayerData(PlayersHandler::GetRegisteredPlayers(GetState<PlayersState>().Cards()));
        _registeredTab->OnPlayersUpdate(RowsOf(_registeredItemsData), refresh);
    }

    void ShowReserve(bool refresh) {
        _reserveItemsData = ConvertPlayerData(_reservePlayers);
        _reserveTab->OnPlayersUpdate(RowsOf(_reserveItemsData), refresh);
    }

    PlayerRowMap ConvertPlayerData(const PlayerList& cards) const {
        return MakePlayerRows(cards, _squadData,
                              GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData,
                              GetStore<SyncTimeState::Store>().SynchronizedDate());
    }

    void OnTabOpened(Tab tab) {
        _tabOpened = tab;
        if (GetState<PlayersState>().ExpandedPlayers.Get()) {
            _reservePlayers = PlayersHandler::GetReservePlayers(GetState<PlayersState>().Cards());
            if (_squadData)
                tab == Tab::Reserve ? ShowReserve(false) : ShowRegistered(false);
        }
        UpdateTabButtons();
        const auto opened = tab == Tab::Registered ? *_registeredTab : *_reserveTab;
        const auto other = tab == Tab::Registered ? *_reserveTab : *_registeredTab;
        opened->ScrollTo(other->ScrollPosition());
        other->SetOpened(false);
        opened->SetOpened(true);
    }

    void UpdateTabButtons() {
        const Color selected = _tabNavigation->SelectedTextColor();
        const Color normal = _tabNavigation->DefaultTextColor();
        const Color registeredColor = _tabOpened == Tab::Registered ? selected : normal;
        const Color reserveColor = _tabOpened == Tab::Reserve ? selected : normal;
        _registeredTabCounter->SetColor(registeredColor);
        _registeredTabSalaryIcon->SetColor(registeredColor);
        _reserveTabCounter->SetColor(reserveColor);
        _reserveTabIcon->SetColor(reserveColor);

        const bool isFantasyTeam = GetState<MenuState>().GameMode == GameMode::FantasyTeam;
        _registeredTabButton->SetKey(isFantasyTeam ? "$TEAMSELECT_BUTTON_ATEAM_TITLE" : "$M_GROUPMGT_TEAMA");
        _registeredTabSalaryIcon->SetActive(isFantasyTeam);
        _registeredTabCounter->SetActive(isFantasyTeam);
        _reserveTabButton->SetKey("$M_PLAYERLIST_UNREGISTED");
        const auto& statics = GetStore<StaticDataState::Store>();
        if (isFantasyTeam) {
            const std::int64_t cap = statics.GetSalaryCap();
            _registeredTabCounter->SetMarkup(CounterMarkup(
                cap < _fantasyTeamSalary ? *_salaryOverCapTextColor : registeredColor, _fantasyTeamSalary, cap));
        }
        const std::int64_t limit = statics.GetGroupReserveMaxPlayers();
        const auto count = static_cast<std::int64_t>(_reservePlayers.size());
        _reserveTabCounter->SetMarkup(
            CounterMarkup(limit < count ? *_numberOfPlayersOverCapTextColor : reserveColor, count, limit));
        if (_currentTeam) {
            const std::int64_t teamId = _currentTeam->TeamId();
            _registeredTabClubIcon
                ->SetSpriteAsync(_tabOpened == Tab::Reserve ? CdnManager::GetTeamCrestLargeDark(teamId)
                                                            : CdnManager::GetTeamCrestLargeLight(teamId))
                .Forget();
        }
    }

    /// A card that is not the user's, such as a favourite, is compared without a focus here.
    void OnFirstPlayerToCompareUpdated() {
        const auto& first = GetState<PlayerCompareState>().FirstPlayerDisplayData.Get();
        const Ref<PlayerExpanded> card =
            first ? FindPlayer(GetState<PlayersState>().Cards(), first->ServerPlayerId()) : nullptr;
        const std::string focusedId = _focusedPlayer ? _focusedPlayer->ServerPlayerId() : std::string();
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
        _focusInitialTab = _tabOpened;
        const PlayerManagementScrollItemContent* row = _registeredItemsData.TryGet(card->ServerPlayerId());
        if (!row)
            row = _reserveItemsData.TryGet(card->ServerPlayerId());
        if (!row) {
            _registeredTab->UnfocusPlayer();
            _reserveTab->UnfocusPlayer();
            return;
        }
        PlayerInfoOverrides overrides{.TeamColorBoostData =
                                          GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData};
        if (_squadData) {
            const PlayerPosition position = PlayerPositionHandler::GetPlayerPositionInSquad(*card, _squadData);
            if (PlayerPositionHandler::GetPlayerStatus(*card, position, *_squadData) == PlayerStatus::Unregistered)
                overrides.TeamColorBoost = 0;
        }
        const auto filter = [card](const PlayerRows& rows) {
            PlayerRows copies = rows;
            for (auto& each : copies)
                each.IsActive = each.Player->ServerPlayerId() != card->ServerPlayerId();
            return copies;
        };
        for (const auto& tab : {*_registeredTab, *_reserveTab})
            tab->FocusPlayer(
                *row, *_focusedPlayerCompareIcon, filter, _unfocusAction,
                [card](const Ref<PlayerExpanded>& other) { Dispatch(PlayerCompareRequestedAction{card, other}); },
                overrides);
    }

    void UnfocusPlayer() {
        (_focusInitialTab == Tab::Registered ? *_registeredTabButton : *_reserveTabButton)->InvokeOnClick();
        _registeredTab->UnfocusPlayer();
        _reserveTab->UnfocusPlayer();
        _focusedPlayer = nullptr;
        _unfocusAction = nullptr;
    }

    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _registeredTabButton{this, "registeredTabButton"};
    Bound<TabButton> _reserveTabButton{this, "reserveTabButton"};
    Bound<PlayerManagementTab> _registeredTab{this, "registeredTab"};
    Bound<PlayerManagementTab> _reserveTab{this, "reserveTab"};
    Bound<Text> _registeredTabCounter{this, "registeredTabCounter"};
    Bound<Text> _reserveTabCounter{this, "reserveTabCounter"};
    Bound<CdnImage> _registeredTabClubIcon{this, "registeredTabClubIcon"};
    Bound<Image> _registeredTabSalaryIcon{this, "registeredTabSalaryIcon"};
    Bound<Image> _reserveTabIcon{this, "reserveTabIcon"};
    Bound<Template> _rowTemplate{this, "rowTemplate"};
    Bound<Node> _poolParent{this, "poolParent"};
    Bound<Sprite> _focusedPlayerCompareIcon{this, "focusedPlayerCompareIcon"};
    Bound<Color> _salaryOverCapTextColor{this, "salaryOverCapTextColor"};
    Bound<Color> _numberOfPlayersOverCapTextColor{this, "numberOfPlayersOverCapTextColor"};

    std::shared_ptr<PlayerRowPool> _itemsPool;
    Ref<TeamExpanded> _currentTeam;
    Ref<TeamSquadData> _squadData;
    PlayerList _reservePlayers;
    PlayerRowMap _registeredItemsData;
    PlayerRowMap _reserveItemsData;
    std::int64_t _fantasyTeamSalary = 0;
    Tab _tabOpened = Tab::Registered;
    Tab _focusInitialTab = Tab::Registered;
    Ref<PlayerExpanded> _focusedPlayer;
    std::function<void()> _unfocusAction;
};
VEXO_COMPONENT(TransferMarketOwnedPlayersTab)

} // namespace VEXO::Game::UI
