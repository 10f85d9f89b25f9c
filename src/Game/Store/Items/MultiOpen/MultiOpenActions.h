#pragma once

#include "Core/Store/Action.h"
#include "Engine/Tasks/Task.h"
#include "Game/Store/Items/MultiOpen/MultiOpenRequests.h"

#include <set>

namespace VEXO::Game {

/// Sends the requests of one batch opening, one at a time, and collects what they gave.
class IMultiItemOpener : public std::enable_shared_from_this<IMultiItemOpener> {
public:
    virtual ~IMultiItemOpener() = default;

    /// The share of the requests answered, 0 to 1.
    virtual float Progress() const = 0;
    /// Sends the next request and yields the action that goes on; once all are answered, waits a second and yields
    /// `MultiOpenProcessedAction`.
    virtual Task<Core::Store::AnyAction> ProgressOpening(CancellationToken token) = 0;
    /// The success record with everything collected.
    virtual Core::Store::AnyAction CreateFinalAction() = 0;
    /// The units that the batch opens.
    virtual std::int64_t OpenItemCount() const = 0;
    /// After a batch that failed on a request whose answer was lost: waits, while the account is reloaded, to learn
    /// whether the server carried that request out, and then collects what it gave beside what came before it. False
    /// where it was not carried out, or what it gave cannot be told.
    virtual Task<bool> FindOutWhatWasOpened(CancellationToken token) = 0;
};

struct MultiOpenToggleButtonPressedAction {};
struct MultiOpenCancelButtonPressedAction {};
struct MultiOpenItemsUpdatedAction {
    std::vector<Ref<ItemExpanded>> Items;
    ItemGroupSet Filters;
};
struct MultiOpenFirstItemSelectedAction {
    Ref<ItemExpanded> SelectedItem;
};
struct MultiOpenRequestedAction {
    std::vector<Ref<ItemExpanded>> SelectedItems;
    ItemQuantities SelectedItemQuantities;
};
struct MultiOpenConfirmedAction {
    std::vector<Ref<ItemExpanded>> SelectedItems;
    ItemQuantities SelectedItemQuantities;
    int OpenItemsCount = 0;
};
struct MultiOpenStartedAction {
    Ref<IMultiItemOpener> Opener;
    std::vector<Ref<ItemExpanded>> ItemsToOpen;
    ItemQuantities ItemQuantities;
};
struct MultiOpenProgressAction {
    Ref<IMultiItemOpener> Opener;
};
/// A second after the last answer.
struct MultiOpenProcessedAction {};
/// The batch's animation has played.
struct MultiOpenFinishedAction {};
/// Refused or declined before anything was sent.
struct MultiOpenCancelledAction {};
/// A request had no usable answer.
struct MultiOpenFailedAction {};

} // namespace VEXO::Game
