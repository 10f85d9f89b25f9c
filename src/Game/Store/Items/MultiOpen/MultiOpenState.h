#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenActions.h"

namespace VEXO::Game {

/// Opening many items of one kind in one batch: the inventory's multi-open mode, what may take part, and the batch
/// under way. `ItemsToOpen`, `ItemsToOpenQuantities` and `Opener` mark no group: a reducer that sets them changes a
/// grouped member too.
struct MultiOpenState : Core::Store::BaseState {
    class Store;

    static constexpr auto MultiOpenEnabledGroup = "MultiOpenEnabledGroup";
    static constexpr auto MultiOpenItemsGroup = "MultiOpenItemsGroup";
    static constexpr auto ProgressGroup = "ProgressGroup";
    static constexpr auto AnimationGroup = "AnimationGroup";

    DataGroup<bool> IsMultiOpenEnabled{this, MultiOpenEnabledGroup, false};
    /// The inventory's items that may take part, in its order.
    DataGroup<std::vector<Ref<ItemExpanded>>> MultiOpenItems{this, MultiOpenItemsGroup};
    /// Its inventory filter decides what else can be ticked.
    DataGroup<Ref<ItemExpanded>> MultiOpenFirstItem{this, MultiOpenItemsGroup};
    /// The groups among `MultiOpenItems`, with `None` and `New`.
    DataGroup<ItemGroupSet> MultiOpenFilters{this, MultiOpenItemsGroup};
    DataGroup<Game::ItemOpeningStatus> ItemOpeningStatus{this, MultiOpenItemsGroup, ItemOpeningStatus::NotOpening};

    std::optional<std::vector<Ref<ItemExpanded>>> ItemsToOpen;
    std::optional<ItemQuantities> ItemsToOpenQuantities;
    /// The current batch's, or the last one's.
    Ref<IMultiItemOpener> Opener;

    /// -1 when a batch starts, then the share answered; 0 after a batch ends otherwise than well.
    DataGroup<float> Progress{this, ProgressGroup, 0.f};
    /// Until the next batch starts.
    DataGroup<bool> MultiOpenFailed{this, ProgressGroup, false};
    /// Every request is answered, and the animation may play.
    DataGroup<bool> PlayFX{this, AnimationGroup, false};

    bool IsOpening() const { return ItemOpeningStatus == ItemOpeningStatus::InProgress; }
};

class MultiOpenState::Store final : public Core::Store::BaseStore<MultiOpenState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
