#pragma once

#include "Core/ServiceLocator.h"
#include "Core/Store/BaseFlow.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"

#include <set>

namespace VEXO::Game {

class INotificationManager;

/// Opens one item: from the inventory's choice to its pre-open screen, the server's use call, the opening's
/// animation and its result screen, and back to the item or to the items screen.
class ItemOpeningFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnInventoryItemSelected(InventoryItemSelectedAction action);
    Task<AnyAction> OnInventoryItemReselected();
    Task<AnyAction> OnPlayerPackSelected(PlayerPackSelectedAction action);
    Task<> OnSelectItemFailed(ItemSelectedFailAction action);
    Task<AnyAction> OnItemOpenRequested(ItemOpenRequestedAction action);
    Task<> OnItemOpeningAnimationEnded();
    AnyAction OnItemOpenSequenceContinued() const;
    Task<ClearPreUseInfoAction> OnItemOpenSequenceFinished();

    AnyAction NavigateOnSelectedItemChange(const Ref<ItemExpanded>& item) const;
    Task<AnyAction> OpenPlayerPack(Ref<ItemExpanded> item, int count, ItemOpenRequestedAction action);
    /// After an opening whose answer never came: shows its cards once the reloads find it carried out, as its answer
    /// would have, unless another opening has begun meanwhile.
    Task<> ShowWhatWasOpenedAfterAll(Ref<ItemExpanded> item, std::set<std::string> heldBefore, int opening);
    /// The notice that something went wrong, then back to the items screen.
    Task<AnyAction> FailWithCommonError();
    Task<AnyAction> Fail();
    /// Keeps the history; replaces the popup on top.
    void NavigateReplacingPopup(const std::string& screen, bool force = false) const;

    Core::Inject<INotificationManager> _notifications;
    /// Counts the pack openings asked for, so that a late find-out knows whether another has begun since.
    int _packOpenings = 0;
};

} // namespace VEXO::Game
