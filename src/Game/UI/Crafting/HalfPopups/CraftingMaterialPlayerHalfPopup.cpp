#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Crafting/HalfPopups/CraftingMaterialBuyTabs.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Game::UI {

/// A row of bars, as many lit as a share of the chance fills.
class PlayerCraftingBoostBar final : public Core::UI::ComponentEx {
public:
    void SetAmountOfDisplayedBars(float craftProbability) const {
        const auto lit =
            static_cast<std::size_t>(std::floor(static_cast<float>(_fillBarImages->size()) * craftProbability));
        for (std::size_t bar = 0; bar < _fillBarImages->size(); ++bar)
            _fillBarImages->at(bar).Set("active", bar < lit);
    }

private:
    Bound<std::vector<Node>> _fillBarImages{this, "fillBarImages"};
};
VEXO_COMPONENT(PlayerCraftingBoostBar)

/// One card that may be spent on the target, with its share of the chance.
class CraftingMaterialPlayerListItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(const Ref<PlayerExpanded>& player, double points, double requirementPoints, bool isSelected,
                 bool isAvailable, std::function<void()> onClicked) {
        SetOverrideData(PlayerInfoOverrides{.Level = 1});
        RefreshComponents(player);
        const double share = requirementPoints > 0 && points > 0 ? points / requirementPoints : 0;
        _pointsBar->SetAmountOfDisplayedBars(static_cast<float>(std::min(share, 1.0)));
        _pointsText->SetText(share > 0 ? "+" + std::to_string(static_cast<int>(std::floor(share * 100))) + "%" : "-");
        GetNode().Set("selected", isSelected);
        GetNode().Set("available", isAvailable || isSelected);
        Button(GetNode()).SetOnClick(std::move(onClicked));
    }

private:
    Bound<PlayerCraftingBoostBar> _pointsBar{this, "pointsBar"};
    Bound<Text> _pointsText{this, "pointsText"};
};
VEXO_COMPONENT(CraftingMaterialPlayerListItem)

/// The user's cards that may be spent on the target. A tap adds a card to the materials or takes it out; the choice
/// lives in the preparation, which the flow checks.
class CraftingMaterialPlayerHalfPopup final : public Core::UI::HalfPopupOf<CraftingMaterialPlayerHalfPopupConfig> {
    void Start() override {
        _confirmButton->OnClick([this] { ClosePopup(); });
        _buyTabs.Start([this] { OnPurchased(); });
        SetUpBuyFilter().Forget();
        Dispatch(CraftingPreparationScreenShiftChangedAction{true});
        Dispatch(CraftingMaterialPointUpdateAction{});
        Subscribe<CraftingPreparationState, PlayersState>(&CraftingMaterialPlayerHalfPopup::OnDataUpdated);
        Subscribe<AgentPlayerSelectPopupState>([this] { _buyTabs.OnFilterStateChanged(); });
    }

    /// The buy filter starts at the target's own rating.
    Task<> SetUpBuyFilter() {
        const auto limits =
            co_await Core::UI::WithLoadingOverlay(Core::ServiceLocator::Get<PlayerSearchFilterLimits>().GetMinMaxOVR(
                GetState<StaticDataState>().PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady));
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        const auto card = target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
        std::optional<int> ovr;
        if (card)
            ovr = Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(*card,
                                                                                          card->PreferredPosition1());
        _buyTabs.SetUpFilter({limits.Min, limits.Max}, ovr);
    }

    void OnDestroy() override {
        HalfPopupOf::OnDestroy();
        Dispatch(PlayerSelectPopupClearDataAction{});
    }

    /// Bought cards join the materials' candidates, whose points are then computed.
    void OnPurchased() {
        Dispatch(CraftingMaterialPointUpdateAction{});
        _buyTabs.SwitchToOwned();
    }

    void ClosePopup() override {
        if (_isClosing)
            return;
        _isClosing = true;
        Dispatch(CraftingPreparationScreenShiftChangedAction{false});
        Close();
    }

    void OnDataUpdated() {
        const auto& state = GetState<CraftingPreparationState>();
        _candidates = PlayerCraftingHandler::GetPlayersAvailableForCrafting(
            GetState<PlayersState>().Cards(), CraftingType::Material, GetState<StaticDataState>().BoundPlayerInfo);
        std::erase_if(_candidates, [&](const Ref<PlayerExpanded>& card) {
            return !PlayerCraftingHandler::IsMaterialablePlayer(*card, state.TargetPlayerServerPlayerId);
        });
        const auto pointsOf = [&](const Ref<PlayerExpanded>& card) {
            const auto found = state.MaterialPoints.find(card->ServerPlayerId());
            return found == state.MaterialPoints.end() ? -1.0 : found->second;
        };
        std::ranges::stable_sort(_candidates, std::greater{}, pointsOf);
        const auto& clock = GetStore<SyncTimeState::Store>();
        const bool isFull = std::ssize(state.MaterialPlayersInformation) >= 5;
        _list->Show<CraftingMaterialPlayerListItem>(
            static_cast<int>(_candidates.size()), [&](CraftingMaterialPlayerListItem& item, int index) {
                const auto card = _candidates.at(index);
                const std::string id = card->ServerPlayerId();
                const bool selected = std::ranges::any_of(state.MaterialPlayersInformation,
                                                          [&](const auto& pair) { return pair.ServerId == id; });
                const bool locked =
                    clock.IsReady() && PlayerLockHandler::IsLockedPlayer(card->LockInfo(), clock.SynchronizedDate());
                item.SetData(card, pointsOf(card), state.RequirementPoints, selected, !locked && !isFull,
                             [id] { Dispatch(CraftingMaterialPlayerSelectedAction{id}); });
            });
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    CraftingMaterialBuyTabs _buyTabs{this};
    PlayerList _candidates;
    bool _isClosing = false;
};
VEXO_COMPONENT(CraftingMaterialPlayerHalfPopup)
VEXO_SCREEN_OF(MaterialPlayersCraftingSelectionHalfPopup, true, "MaterialPlayersCraftingSelectionHalfPopup")

} // namespace VEXO::Game::UI
