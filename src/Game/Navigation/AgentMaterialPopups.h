#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/AgentRecords.h"

namespace VEXO::Game {

/// Lets the user pick the inventory item that fills one item condition of a request.
struct AgentItemSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentItemSelectHalfPopup";
    using ItemSlots = OrderedMap<int, Server::AgentSubmitRequest::AgentItem>;

    struct Result : Core::UI::PopupResult {
        /// None when dismissed.
        Ref<ItemExpanded> SelectedItem;
        std::int64_t RequiredCount = 0;
        /// The row's position in the popup's list.
        int SelectedSlotIndex = 0;
    };

    Ref<Server::AgentSubRequest> AgentSubRequest;
    /// The items already chosen, by request id and condition index.
    OrderedMap<std::string, Ref<ItemSlots>> MaterialSlotsData;
    int ConditionIndex = 0;
};

/// Lets the user choose how many sets of one item condition a repeatable request takes.
struct AgentRepeatableMaterialSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentRepeatableMaterialSelectHalfPopup";

    struct Result : Core::UI::PopupResult {
        /// None when dismissed.
        Ref<ItemExpanded> SelectedItem;
        /// The total: a whole number of sets.
        std::int64_t RequiredCount = 0;
        /// The condition index.
        int SelectedSlotIndex = 0;
        /// The count per set.
        std::int64_t MaterialsRequiredPerRepeat = 0;
    };

    /// For each item condition whose code the user holds, one held item of that code.
    std::vector<Ref<ItemExpanded>> MaterialItems;
    Ref<Server::AgentSubRequest> AgentSubRequest;
    /// The choice already stored for this condition; its `MaterialsRequiredPerRepeat` is the total chosen last time.
    std::optional<Server::AgentSubmitRequest::AgentItem> MaterialSlotsData;
    int ConditionIndex = 0;
};

} // namespace VEXO::Game
