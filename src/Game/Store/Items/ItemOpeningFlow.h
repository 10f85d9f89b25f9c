#pragma once

#include "Core/ServiceLocator.h"
#include "Core/Store/BaseFlow.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"

namespace VEXO::Game {

class INotificationManager;
struct HeldBeforeOpening;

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
    /// After an opening whose answer never came: shows what it gave once the reloads find it carried out, as its
    /// answer would have, unless another opening has begun meanwhile.
    Task<> ShowWhatWasOpenedAfterAll(Ref<ItemExpanded> item, HeldBeforeOpening before, int opening);
    /// The success that an opening of `opened` of the item would have answered, from what the account gained since
    /// `before`; none where the gains show nothing that such an opening gives.
    static AnyAction OpenedAfterAll(const ItemExpanded& item, std::int64_t opened, const HeldBeforeOpening& before);
    /// The notice that something went wrong, then back to the items screen.
    Task<AnyAction> FailWithCommonError();
    Task<AnyAction> Fail();
    /// Keeps the history; replaces the popup on top.
    void NavigateReplacingPopup(const std::string& screen, bool force = false) const;

    Core::Inject<INotificationManager> _notifications;
    /// Counts the openings asked for, so that a late find-out knows whether another has begun since.
    int _openings = 0;
};

} // namespace VEXO::Game
