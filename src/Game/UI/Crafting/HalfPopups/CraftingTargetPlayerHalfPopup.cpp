#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// One card that may be upgraded.
class CraftingTargetPlayerListItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(const Ref<PlayerExpanded>& player, bool isCurrentlySelected, bool isLocked, bool isMaxed,
                 std::function<void()> onClicked) {
        SetOverrideData(PlayerInfoOverrides{.Level = 1});
        RefreshComponents(player);
        GetNode().Set("selected", isCurrentlySelected && !isLocked);
        GetNode().Set("available", !isLocked && !isMaxed);
        _lockIcon->SetActive(isLocked);
        Button(GetNode()).SetOnClick(std::move(onClicked));
    }

private:
    Bound<Node> _lockIcon{this, "lockIcon"};
};
VEXO_COMPONENT(CraftingTargetPlayerListItem)

/// The user's cards that may be upgraded, of the club team or of the reserve. A tap makes one the target; the
/// popup closes once the preparation reports it as the target.
class CraftingTargetPlayerHalfPopup final : public Core::UI::HalfPopupOf<CraftingTargetPlayerHalfPopupConfig> {
    enum class PlayerCategory { StartTeam, Unregistered };

    void Start() override {
        Button(*_startTeamButton).OnClick([this] { SelectCategory(PlayerCategory::StartTeam); });
        Button(*_unregisteredButton).OnClick([this] { SelectCategory(PlayerCategory::Unregistered); });
        SelectCategory(PlayerCategory::StartTeam);
        Subscribe<CraftingPreparationState, PlayersState>(&CraftingTargetPlayerHalfPopup::OnDataUpdated);
    }

    void OnOpenAnimationFinished() override {
        _openAnimationFinished = true;
        // A close asked for while the popup was still opening is carried out now.
        if (_isClosing)
            Close();
    }

    void ClosePopup() override {
        if (Screens().GetTopScreenName() != Config::PopupName || _isClosing)
            return;
        _isClosing = true;
        if (_openAnimationFinished)
            Close();
    }

    void OnDataUpdated() {
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        if (!GetState<CurrentTeamDerivativeState>().Squad)
            return;
        if (_hasTargetPlayerBeenSelected && target == _selectedPlayerId) {
            ClosePopup();
            return;
        }
        if (!_hasTargetPlayerBeenSelected)
            _selectedPlayerId = target;
        Rebuild();
    }

    void SelectCategory(PlayerCategory category) {
        _category = category;
        _startTeamButton->SetIsOnWithoutNotify(category == PlayerCategory::StartTeam);
        _unregisteredButton->SetIsOnWithoutNotify(category == PlayerCategory::Unregistered);
        Rebuild();
    }

    void Rebuild() {
        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        PlayerList candidates = PlayerCraftingHandler::GetPlayersAvailableForCrafting(
            GetState<PlayersState>().Cards(), CraftingType::Target, GetState<StaticDataState>().BoundPlayerInfo);
        const auto ovr = [&](const Ref<PlayerExpanded>& card) {
            return calculator.GetFinalOvrForPosition(*card, card->PreferredPosition1(), {.Level = 1});
        };
        std::ranges::stable_sort(candidates, std::greater{}, ovr);
        const PlayerList reserve = PlayersHandler::GetReservePlayers(candidates);
        _unregisteredCount->SetText("(" + std::to_string(reserve.size()) + ")");
        _shown = _category == PlayerCategory::StartTeam ? PlayersHandler::GetRegisteredPlayers(candidates) : reserve;
        const auto& clock = GetStore<SyncTimeState::Store>();
        const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
        _list->Show<CraftingTargetPlayerListItem>(
            static_cast<int>(_shown.size()), [this, &clock, maxGrade](CraftingTargetPlayerListItem& item, int index) {
                const auto card = _shown.at(index);
                const bool locked =
                    clock.IsReady() && PlayerLockHandler::IsLockedPlayer(card->LockInfo(), clock.SynchronizedDate());
                item.SetData(card, card->ServerPlayerId() == _selectedPlayerId, locked, card->Grade() >= maxGrade,
                             [this, card] { OnTargetPlayerListItemClicked(card); });
            });
    }

    void OnTargetPlayerListItemClicked(const Ref<PlayerExpanded>& card) {
        if (_hasTargetPlayerBeenSelected)
            return;
        const auto& clock = GetStore<SyncTimeState::Store>();
        const bool locked =
            clock.IsReady() && PlayerLockHandler::IsLockedPlayer(card->LockInfo(), clock.SynchronizedDate());
        if (!locked && card->ServerPlayerId() == _selectedPlayerId) {
            ClosePopup();
            return;
        }
        _selectedPlayerId = card->ServerPlayerId();
        if (locked) {
            Rebuild();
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
    Bound<Toggle> _startTeamButton{this, "startTeamButton"};
    Bound<Toggle> _unregisteredButton{this, "unregisteredButton"};
    Bound<Text> _unregisteredCount{this, "unregisteredCount"};
    PlayerCategory _category = PlayerCategory::StartTeam;
    PlayerList _shown;
    std::optional<std::string> _selectedPlayerId;
    bool _hasTargetPlayerBeenSelected = false;
    bool _openAnimationFinished = false;
    bool _isClosing = false;
};
VEXO_COMPONENT(CraftingTargetPlayerHalfPopup)
VEXO_SCREEN_OF(TargetPlayerCraftingSelectionHalfPopup, true, "TargetPlayerCraftingSelectionHalfPopup")

} // namespace VEXO::Game::UI
