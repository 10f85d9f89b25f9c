#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/MultiOpen/MultiOpenActions.h"

#include <unordered_map>

namespace VEXO::Game {

/// Opening many items of one kind in one batch: which items may take part, the checks and the confirmation, the
/// requests sent one after another, the two popups of a batch and the result screen.
class MultiOpenFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;
    void Reset() override;
    void ForgetJudgedRows();

    MultiOpenItemsUpdatedAction OnItemsExpandedUpdateMultiOpenItems(const ExpandedItemsUpdatedAction& action);
    Task<AnyAction> OnMultiOpenRequested(MultiOpenRequestedAction action);
    AnyAction OnMultiOpenConfirmed(const MultiOpenConfirmedAction& action) const;
    Task<MultiOpenProgressAction> OnMultiOpenStarted(MultiOpenStartedAction action);
    Task<AnyAction> OnMultiOpenProgress(MultiOpenProgressAction action);
    /// After a batch that failed on a lost answer: shows what the batch gave once the reloads find that request
    /// carried out, as its result screen would have.
    Task<> ShowWhatWasOpenedAfterAll(Ref<IMultiItemOpener> opener);
    Task<AnyAction> OnMultiOpenFinished();
    Task<> WaitAndNavigateToDesiredScreen();

    /// The free places that a batch of this type may fill, or none when it has no limit.
    std::optional<std::int64_t> FreePlaces(ItemType itemType) const;
    Task<> HandleMultiOpenAnimation();

    /// The ban list that `_targetRows` was judged by, and its groups by name.
    StaticListTable<std::int64_t, Server::StaticMULTI_ITEM_USE_BLACK_LIST> _judgedBlackList;
    ItemsBlackList _blackList;
    /// Whether the items of each row may be opened in a batch.
    std::unordered_map<Ref<Server::StaticITEM>, bool> _targetRows;
};

} // namespace VEXO::Game
