// How often a repeatable request can be sent with the quantities chosen for it.

#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

namespace VEXO::Game {

// The chosen item that allows the most repetitions sets the count, and the other conditions are
// measured against it.
AgentRepeatInfo
AgentSystemHandler::GetRepeatInfo(const Server::AgentSubRequest& step,
                                  const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* selectedItems) {
    const bool hasConditions = step.ItemCondition && !step.ItemCondition->empty();
    // Nothing asks for items: one repetition, and nothing can be short.
    if (!hasConditions)
        return {.QuantitiesMatch = true};
    // Conditions without any selection give the defaults: one repetition, quantities not matching.
    if (!selectedItems)
        return {};
    OrderedMap<std::int64_t, const Server::AgentSubmitRequest::AgentItem*> byCode;
    for (const auto& [slot, item] : *selectedItems)
        byCode[item.ItemCode] = &item;

    AgentRepeatInfo info{.QuantitiesMatch = true};
    struct Repeats {
        std::int64_t Code = 0;
        std::int64_t Count = 0;
        std::int64_t PerRepeat = 0;
        std::int64_t Chosen = 0;
    };
    std::vector<Repeats> repeats;
    for (const auto& condition : *step.ItemCondition) {
        const auto chosen = byCode.find(condition->Itemcode);
        if (chosen == byCode.end()) {
            info.QuantitiesMatch = false;
            // Of several missing items, the one with the largest count per repetition is reported.
            if (condition->Count > info.QuantityShort) {
                info.QuantityShort = condition->Count;
                info.ShortItemCode = condition->Itemcode;
            }
            continue;
        }
        const std::int64_t total = chosen->second->MaterialsRequiredPerRepeat;
        const std::int64_t count = condition->Count > 0 ? total / condition->Count : 0;
        repeats.push_back({condition->Itemcode, count, condition->Count, total});
        // The count starts at 1, so a choice too small for a single repetition is still found
        // short: 2 chosen where 5 are needed gives 0 repetitions and a shortage of 3.
        info.RepeatCount = std::max(info.RepeatCount, count);
    }
    // This will point into repeats, which must not grow from here on.
    const Repeats* behind = nullptr;
    for (const auto& entry : repeats) {
        // Among the items that lag behind, the one nearest to the full count is picked.
        if (entry.Count < info.RepeatCount && (!behind || entry.Count > behind->Count))
            behind = &entry;
    }
    if (behind) {
        info.ShortItemCode = behind->Code;
        // With 2 and 3 needed per repetition and 10 and 9 chosen, the counts are 5 and 3, so the
        // second item lacks 5 * 3 - 9 = 6. This replaces what a missing item left in info.
        info.QuantityShort = info.RepeatCount * behind->PerRepeat - behind->Chosen;
        info.QuantitiesMatch = false;
    } else if (!selectedItems->empty()) {
        // A missing item is owed for every repetition.
        info.QuantityShort *= info.RepeatCount;
    }
    return info;
}

} // namespace VEXO::Game
