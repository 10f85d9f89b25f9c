#include "Core/UI/Popup.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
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
#include "Game/UI/Lists/SortedOnWorker.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/Players/OwnTeamOvr.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// What the targets' candidates are found from, all of it the finder's own: the list of cards, which is never changed,
/// and copies of the rating's tables.
struct TargetSources {
    Ref<const PlayerList> Cards;
    Ref<Server::StaticBOUND_PLAYER_INFO> BoundInfo;
    PlayerOvrCalculator Calculator;
    PlayerInfoOverrides Overrides;
    Ref<TeamSquadData> Squad;
    /// The club team's cards rather than the reserve's are sorted.
    bool SortsRegistered = false;
    /// Sorted by their rating in this direction, when the list's default order is the one in use.
    std::optional<bool> ByOvrAscending;
};

struct FoundTargets {
    /// The cards that may be upgraded, in the store's order, of the club team and of the reserve.
    PlayerList Registered;
    PlayerList Reserve;
    /// The category's cards in the default order, when it was asked for.
    PlayerList Sorted;
};

FoundTargets FindTargets(const TargetSources& sources) {
    const PlayerList available =
        PlayerCraftingHandler::GetPlayersAvailableForCrafting(*sources.Cards, CraftingType::Target, sources.BoundInfo);
    FoundTargets found{.Registered = PlayersHandler::GetRegisteredPlayers(available),
                       .Reserve = PlayersHandler::GetReservePlayers(available)};
    if (sources.ByOvrAscending)
        found.Sorted = PlayerSortingHandler::GetSortedPlayers(
            {PlayerSortingHandler::SortingType::Default, *sources.ByOvrAscending},
            sources.SortsRegistered ? found.Registered : found.Reserve,
            {sources.Calculator, sources.Overrides, sources.Squad}, DateTime{});
    return found;
}

} // namespace

/// The user's cards that may be upgraded, of the club team or of the reserve, in the order of the sorting tab. A tap
/// makes one the target; the popup closes once the preparation reports it as the target.
class CraftingTargetPlayerHalfPopup final : public Core::UI::HalfPopupOf<CraftingTargetPlayerHalfPopupConfig> {
    enum class PlayerCategory { StartTeam, Unregistered };
    static constexpr int CategoryCount = 2;
    static constexpr int SortingTypeCount = static_cast<int>(PlayerSortingHandler::SortingType::Lock) + 1;

    /// The order of the list: the sorting tab's and the category on show.
    struct ListOrder {
        PlayerSortingHandler::SortKey Order;
        PlayerCategory Category = PlayerCategory::StartTeam;
        bool operator==(const ListOrder&) const = default;
    };

    struct CraftingTargetPlayersData {
        /// The cards that may be upgraded, in the store's order, of the club team and of the reserve.
        PlayerList Registered;
        PlayerList Reserve;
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
        if (!_currentCraftingData || _currentlySelectedPlayerServerPlayerId != target) {
            // The crest the team wears, as the hub shows it, not that of the club it was founded on.
            HubView::ShowTeamLogo(**_clubLogo, team.Team->ServerTeam, TeamCrestSize::Medium,
                                  TeamCrestBrightness::Light);
            _currentlySelectedPlayerServerPlayerId = target;
        } else if (_hasTargetPlayerBeenSelected) {
            // The card chosen here has become the target. Only such a choice closes the popup: while the target is
            // still the one it opened with, a change of the cards (a lock, a sale, a new rating) redraws the list
            // rather than closing it under the user's finger.
            ClosePopup();
            return;
        }
        RefreshCandidates(team.Squad);
    }

    /// Rating a season's reserve takes a frame's time and more, so the candidates are found and sorted on a worker
    /// once for each change, while the list shows its loading state; a tab or a sorting button only orders them again.
    void RefreshCandidates(const Ref<TeamSquadData>& squad) {
        const PlayerSortingHandler::DisplayedOvr ovr = OwnTeamOvr(1);
        const PlayerSortingHandler::SortKey order = CurrentOrder();
        FindCandidatesOnWorker({.Cards = GetState<PlayersState>().ExpandedPlayers.Get(),
                                .BoundInfo = GetState<StaticDataState>().BoundPlayerInfo,
                                .Calculator = ovr.Calculator,
                                .Overrides = ovr.Overrides,
                                .Squad = ovr.Squad,
                                .SortsRegistered = CurrentCategory() == PlayerCategory::StartTeam,
                                .ByOvrAscending = order.Type == PlayerSortingHandler::SortingType::Default
                                                      ? std::optional(order.Ascending)
                                                      : std::nullopt},
                               squad)
            .Forget();
    }

    /// A change that comes before the answer asks again, and only the latest answer is shown.
    Task<> FindCandidatesOnWorker(TargetSources sources, Ref<TeamSquadData> squad) {
        const auto asking = _finding.Ask(
            sources.ByOvrAscending
                ? std::optional(ListOrder{
                      .Order = {PlayerSortingHandler::SortingType::Default, *sources.ByOvrAscending},
                      .Category = sources.SortsRegistered ? PlayerCategory::StartTeam : PlayerCategory::Unregistered})
                : std::nullopt);
        _list->ShowLoading();
        FoundTargets found = co_await RunOnWorker([sources = std::move(sources)] { return FindTargets(sources); });
        if (!_finding.Take(asking))
            co_return;
        _currentCraftingData = CraftingTargetPlayersData{
            .Registered = std::move(found.Registered), .Reserve = std::move(found.Reserve), .TeamSquadData = squad};
        // The tab or the order may have been changed meanwhile.
        if (asking.IsSortedAs({.Order = CurrentOrder(), .Category = CurrentCategory()})) {
            _currentlyDisplayedPlayers = std::move(found.Sorted);
            ShowRows();
        } else {
            RebuildList();
        }
    }

    PlayerCategory CurrentCategory() const {
        return static_cast<PlayerCategory>(_categoryTab->CurrentlySelectedCategoryButtonIndex());
    }

    PlayerSortingHandler::SortKey CurrentOrder() const {
        return {static_cast<PlayerSortingHandler::SortingType>(_sortingTab->CurrentlySelectedSortingButtonIndex()),
                _sortingTab->CurrentSortingOrder() == SortingOrder::Ascending};
    }

    void RebuildList() {
        if (!_currentCraftingData || _finding.IsWaiting())
            return;
        // The category is taken before the sort, which then rates only the cards on show: the order is the same, as
        // the sort keeps the order of equal cards, and a season's reserve is not rated for the club team's tab.
        const auto& clock = GetStore<SyncTimeState::Store>();
        const PlayerSortingHandler::DisplayedOvr ovr = OwnTeamOvr(1);
        _currentlyDisplayedPlayers = PlayerSortingHandler::GetSortedPlayers(
            CurrentOrder(),
            CurrentCategory() == PlayerCategory::StartTeam ? _currentCraftingData->Registered
                                                           : _currentCraftingData->Reserve,
            ovr, clock.IsReady() ? clock.SynchronizedDate() : DateTime{});
        ShowRows();
    }

    /// Rows are made only for the cards in sight; the list keeps the binding for the rows that scrolling brings in
    /// later.
    void ShowRows() {
        _unregisteredCount->SetText("(" + std::to_string(_currentCraftingData->Reserve.size()) + "/" +
                                    std::to_string(GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers()) +
                                    ")");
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
        // The card's own lock state, whether or not the lock feature is on: a locked card never becomes the target,
        // even where the list draws it like any other.
        const auto& clock = GetStore<SyncTimeState::Store>();
        const bool locked =
            clock.IsReady() &&
            PlayerLockHandler::GetLockState(card->LockInfo(), clock.SynchronizedDate()) != PlayerLockState::Unlocked;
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
    SortedOnWorker<ListOrder> _finding;
    bool _hasTargetPlayerBeenSelected = false;
    bool _openAnimationFinished = false;
    bool _isClosing = false;
};
VEXO_COMPONENT(CraftingTargetPlayerHalfPopup)
VEXO_SCREEN_OF(TargetPlayerCraftingSelectionHalfPopup, true, "TargetPlayerCraftingSelectionHalfPopup")

} // namespace VEXO::Game::UI
