#pragma once

#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

/// One of the user's cards in a crafting list, with its lock state. A locked card, once selected, offers its lock
/// button; with the lock feature off a locked card looks like any other.
class CraftingTargetPlayerListItem : public TeamSquadPlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(const Ref<PlayerExpanded>& playerExpanded, const Ref<TeamSquadData>& teamSquadData,
                 bool isCurrentlySelected, bool isTargetPlayer, std::function<void()> onListItemClicked);
    virtual void UpdatePlayerView();
    /// Opaque when the card looks usable, faded otherwise.
    void UpdateTransparentElements(bool isDisplayedLikeInteractable) const;
    virtual void UpdateSelectedColors(bool isSelected);
    void OnLockButtonClick() const;

    bool IsTargetPlayer = false;
    bool IsCurrentlySelected = false;
    PlayerLockState CurrentLockState = PlayerLockState::Unlocked;
    Ref<PlayerExpanded> CurrentlyDisplayedPlayer;

protected:
    void OnCreate() override;
    bool IsLocked() const { return CurrentLockState != PlayerLockState::Unlocked; }

    Bound<Button> _itemButton{this, "itemButton"};
    Bound<Button> _lockButton{this, "lockButton"};
    Bound<Image> _lockButtonIcon{this, "lockButtonIcon"};
    Bound<Image> _lockStatusIcon{this, "lockStatusIcon"};
    Bound<std::vector<Node>> _canvasGroups{this, "canvasGroups"};
    Bound<double> _alphaWhenInactive{this, "alphaWhenInactive", 0.5};
};

} // namespace VEXO::Game::UI
