#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/AgentRecords.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

/// Picks the inventory item that fills one item condition of a request's step.
struct AgentItemSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentItemSelectHalfPopup";
    using ItemSlots = OrderedMap<int, Server::AgentSubmitRequest::AgentItem>;

    struct Result : Core::UI::PopupResult {
        Ref<ItemExpanded> SelectedItem;
        std::int64_t RequiredCount = 0;
        int SelectedSlotIndex = 0;
    };

    Ref<Server::AgentSubRequest> AgentSubRequest;
    /// The choices made so far, by request id.
    OrderedMap<std::string, Ref<ItemSlots>> MaterialSlotsData;
    int ConditionIndex = 0;
};

/// Picks how many sets of an item a repeatable request commits.
struct AgentRepeatableMaterialSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentRepeatableMaterialSelectHalfPopup";

    struct Result : Core::UI::PopupResult {
        Ref<ItemExpanded> SelectedItem;
        /// The total, a whole number of sets.
        std::int64_t RequiredCount = 0;
        int SelectedSlotIndex = 0;
        /// One set.
        std::int64_t MaterialsRequiredPerRepeat = 0;
    };

    /// One owned item for each item condition whose code the user holds.
    std::vector<Ref<ItemExpanded>> MaterialItems;
    Ref<Server::AgentSubRequest> AgentSubRequest;
    /// The choice stored for this condition's code; its `MaterialsRequiredPerRepeat` is the total chosen before.
    std::optional<Server::AgentSubmitRequest::AgentItem> MaterialSlotsData;
    int ConditionIndex = 0;
};

/// Picks a free reserve coach that meets one coach slot's conditions.
struct AgentCoachSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentCoachSelectHalfPopup";

    struct Result : Core::UI::PopupResult {
        Ref<Server::Trainer> Trainer;
    };

    std::vector<Ref<Server::RequestCoachAttribute>> CoachAttributes;
    /// Coaches placed in the screen's other cards.
    std::vector<Ref<Server::Trainer>> UsedTrainers;
    std::optional<std::vector<std::string>> CurrentTrainerIds;
};

} // namespace VEXO::Game
