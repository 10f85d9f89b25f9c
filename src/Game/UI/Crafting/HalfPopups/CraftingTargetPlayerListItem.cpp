/*
 * Draws one player card of a crafting list together with its lock state. SetData first stores the
 * card, the two flags and the lock state, and UpdatePlayerView then derives fading, selection
 * colour and lock widgets from those fields, so the view has to be updated last. A tap on the lock
 * button starts the lock flow for the stored card.
 */
#include "Game/UI/Crafting/HalfPopups/CraftingTargetPlayerListItem.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Store/PlayerLock/PlayerLockActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

void CraftingTargetPlayerListItem::OnCreate() {
    TeamSquadPlayerDataSynchronizer::OnCreate();
    _lockButton->SetOnClick([this] { OnLockButtonClick(); });
}

void CraftingTargetPlayerListItem::SetData(const Ref<PlayerExpanded>& playerExpanded,
                                           const Ref<TeamSquadData>& teamSquadData, bool isCurrentlySelected,
                                           bool isTargetPlayer, std::function<void()> onListItemClicked) {
    CurrentlyDisplayedPlayer = playerExpanded;
    IsTargetPlayer = isTargetPlayer;
    IsCurrentlySelected = isCurrentlySelected;
    const auto& clock = GetStore<SyncTimeState::Store>();
    // The lock state depends on the current date, so until the clock is ready the card counts as
    // unlocked. It is worked out here only; UpdatePlayerView reuses the stored value.
    CurrentLockState = clock.IsReady()
                           ? PlayerLockHandler::GetLockState(playerExpanded->LockInfo(), clock.SynchronizedDate())
                           : PlayerLockState::Unlocked;
    _itemButton->SetOnClick(std::move(onListItemClicked));
    SetOverrideData(PlayerInfoOverrides{.Level = 1});
    RefreshComponents(playerExpanded, teamSquadData);
    _lockButton->SetOnClick([this] { OnLockButtonClick(); });
    UpdatePlayerView();
}

void CraftingTargetPlayerListItem::UpdatePlayerView() {
    // With the feature off the grade plays no part either: a card at the maximum grade stays
    // opaque. Both lock widgets are hidden explicitly, as an earlier update may have shown them.
    if (!IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock)) {
        UpdateTransparentElements(true);
        UpdateSelectedColors(IsCurrentlySelected);
        _lockStatusIcon->SetActive(false);
        _lockButton->SetActive(false);
        return;
    }
    const bool locked = IsLocked();
    // A card looks usable only while it is unlocked and below the maximum grade. If the maximum
    // were 5, an unlocked card of grade 4 would be opaque and one of grade 5 faded.
    UpdateTransparentElements(!locked && CurrentlyDisplayedPlayer->Grade() < GetState<StaticDataState>().MaxGrade());
    // A locked card that is selected gets no selection colour; its selection shows in the lock
    // button instead.
    UpdateSelectedColors(IsCurrentlySelected && !locked);
    _lockButtonIcon->SetSprite(ResourcesUtils::GetLockButtonIcon(CurrentLockState));
    _lockStatusIcon->SetSprite(ResourcesUtils::GetLockStatusIcon(CurrentLockState));
    _lockStatusIcon->SetActive(locked);
    _lockButton->SetActive(IsCurrentlySelected && locked);
}

void CraftingTargetPlayerListItem::UpdateTransparentElements(bool isDisplayedLikeInteractable) const {
    for (const Node& group : *_canvasGroups)
        group.Set("opacity", isDisplayedLikeInteractable ? 1.0 : *_alphaWhenInactive);
}

void CraftingTargetPlayerListItem::UpdateSelectedColors(bool isSelected) {
    GetNode().Set("selected", isSelected);
}

void CraftingTargetPlayerListItem::OnLockButtonClick() const {
    // The card is null until SetData has run, and a click before that does nothing.
    if (CurrentlyDisplayedPlayer)
        Dispatch(InitiatePlayerLockFlowAction{CurrentlyDisplayedPlayer});
}

VEXO_COMPONENT(CraftingTargetPlayerListItem)

} // namespace VEXO::Game::UI
