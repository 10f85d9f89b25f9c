#include "Core/UI/Popup.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/SortingTabs.h"
#include "Game/UI/Crafting/HalfPopups/CraftingTargetPlayerListItem.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/Players/OwnTeamOvr.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The user's cards that may be upgraded, of the club team or of the reserve, in the order of the sorting tab. A tap
/// makes one the target; the popup closes once the preparation reports it as the target.
class CraftingTargetPlayerHalfPopup final : public Core::UI::HalfPopupOf<CraftingTargetPlayerHalfPopupConfig> {
    enum class PlayerCategory { StartTeam, Unregistered };
    static constexpr int CategoryCount = 2;
    static constexpr int SortingTypeCount = static_cast<int>(PlayerSortingHandler::SortingType::Lock) + 1;

    struct CraftingTargetPlayersData {
        /// The cards that may be upgraded, in the store's order.
        PlayerList AvailablePlayersForCrafting;
        std::optional<std::string> CurrentTargetPlayerServerPlayerId;
        Ref<TeamSquadData> TeamSquadData;
    };

    void Start() override {
        _hasTargetPlayerBeenSelected = false;
        for (int index = 0; index < CategoryCount; ++index)
            _categoryTab->SetUpCategoryButton(index, [this] { RebuildList(); });
        for (int index = 0; index < SortingTypeCount; ++index)
            _sortingTab->SetUpSortingButton(index, [this] { RebuildList(); });
        Subscribe<CraftingPreparationState, PlayersState>(&CraftingTargetPlayerHalfPopup::OnDataUpdated);
    }

    void OnOpenAnimationFinished() override {
        _openAnimationFinished = true;
        // A close asked for while the popup was still opening is carried out now.
        if (_isClosing)
            Close();
    }

    void ClosePopup() override {
        if (Screens().GetTopScreenName() != Config::PopupName || (_isClosing && !_openAnimationFinished) ||
            !BeginClosing(_isClosing))
            return;
        if (_openAnimationFinished)
            Close();
    }

    void OnDataUpdated() {
        const auto& team = GetState<CurrentTeamDerivativeState>();
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        if (!team.Team || !team.Squad)
            return;
        CraftingTargetPlayersData data{
            .AvailablePlayersForCrafting = PlayerCraftingHandler::GetPlayersAvailableForCrafting(
                GetState<PlayersState>().Cards(), CraftingType::Target, GetState<StaticDataState>().BoundPlayerInfo),
            .CurrentTargetPlayerServerPlayerId = target,
            .TeamSquadData = team.Squad};
        if (!_currentCraftingData || _currentlySelectedPlayerServerPlayerId != target) {
            // The crest the team wears, as the hub shows it, not that of the club it was founded on.
            HubView::ShowTeamLogo(**_clubLogo, team.Team->ServerTeam, TeamCrestSize::Medium,
                                  TeamCrestBrightness::Light);
            _currentCraftingData = std::move(data);
            _currentlySelectedPlayerServerPlayerId = target;
            RebuildList();
            return;
        }
        // The card chosen here has become the target.
        if (_hasTargetPlayerBeenSelected) {
            ClosePopup();
            return;
        }
        _currentCraftingData = std::move(data);
        RebuildList();
    }

    void RebuildList() {
        if (!_currentCraftingData)
            return;
        const auto category = static_cast<PlayerCategory>(_categoryTab->CurrentlySelectedCategoryButtonIndex());
        const auto sortingType =
            static_cast<PlayerSortingHandler::SortingType>(_sortingTab->CurrentlySelectedSortingButtonIndex());
        const bool ascending = _sortingTab->CurrentSortingOrder() == SortingOrder::Ascending;
        // The category is taken before the sort, which then rates only the cards on show: the order is the same, as
        // the sort keeps the order of equal cards, and a season's reserve is not rated for the club team's tab.
        const PlayerList& candidates = _currentCraftingData->AvailablePlayersForCrafting;
        PlayerList reserve = PlayersHandler::GetReservePlayers(candidates);
        _unregisteredCount->SetText("(" + std::to_string(reserve.size()) + "/" +
                                    std::to_string(GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers()) +
                                    ")");
        const auto& clock = GetStore<SyncTimeState::Store>();
        const PlayerSortingHandler::DisplayedOvr ovr = OwnTeamOvr(1);
        _currentlyDisplayedPlayers = PlayerSortingHandler::GetSortedPlayers(
            {sortingType, ascending},
            category == PlayerCategory::StartTeam ? PlayersHandler::GetRegisteredPlayers(candidates)
                                                  : std::move(reserve),
            ovr, clock.IsReady() ? clock.SynchronizedDate() : DateTime{});
        // The list keeps the binding for the rows that scrolling brings in later.
        _list->Show<CraftingTargetPlayerListItem>(
            static_cast<int>(_currentlyDisplayedPlayers.size()),
            [this, squad = _currentCraftingData->TeamSquadData](CraftingTargetPlayerListItem& item, int index) {
                const auto card = _currentlyDisplayedPlayers.at(index);
                item.SetData(card, squad, card->ServerPlayerId() == _currentlySelectedPlayerServerPlayerId, true,
                             [this, card] { OnTargetPlayerListItemClicked(card); });
            });
    }

    void OnTargetPlayerListItemClicked(const Ref<PlayerExpanded>& card) {
        if (_hasTargetPlayerBeenSelected)
            return;
        const auto& clock = GetStore<SyncTimeState::Store>();
        const bool locked =
            clock.IsReady() && PlayerLockHandler::IsLockedPlayer(card->LockInfo(), clock.SynchronizedDate());
        if (!locked && card->ServerPlayerId() == _currentlySelectedPlayerServerPlayerId) {
            if (_openAnimationFinished)
                ClosePopup();
            return;
        }
        _currentlySelectedPlayerServerPlayerId = card->ServerPlayerId();
        if (locked) {
            RebuildList();
            return;
        }
        if (card->Grade() >= GetState<StaticDataState>().MaxGrade()) {
            auto popup = GenericInfoPopupConfig::Message("$M_PLAYERCRAFT_ERROR_LVMAX");
            popup.PopupTitle = "$M_PLAYERCRAFT_ERROR";
            OpenPopup(std::move(popup)).Forget();
            return;
        }
        _hasTargetPlayerBeenSelected = true;
        Dispatch(CraftingTargetPlayerSelectedAction{card});
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<CategoryTab> _categoryTab{this, "categoryTab"};
    Bound<SortingTab> _sortingTab{this, "sortingTab"};
    Bound<Text> _unregisteredCount{this, "unregisteredCount"};
    Bound<CdnImage> _clubLogo{this, "clubLogo"};
    std::optional<CraftingTargetPlayersData> _currentCraftingData;
    std::optional<std::string> _currentlySelectedPlayerServerPlayerId;
    PlayerList _currentlyDisplayedPlayers;
    bool _hasTargetPlayerBeenSelected = false;
    bool _openAnimationFinished = false;
    bool _isClosing = false;
};
VEXO_COMPONENT(CraftingTargetPlayerHalfPopup)
VEXO_SCREEN_OF(TargetPlayerCraftingSelectionHalfPopup, true, "TargetPlayerCraftingSelectionHalfPopup")

} // namespace VEXO::Game::UI
