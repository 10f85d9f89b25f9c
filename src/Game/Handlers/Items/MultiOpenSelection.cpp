/*
 * Keeps the quantities ticked for a joint opening within the cap and turns them into the text key
 * and numbers of an inventory cell. Every entry comes in through TryAdd, also when Recalculate
 * rebuilds the list, so a first tick and a rebuild obey the same limits. After an item is removed
 * or a new cap is set, the other quantities stay as they are until Recalculate runs.
 */
#include "Game/Handlers/Items/MultiOpenSelection.h"

#include <algorithm>

namespace VEXO::Game {

std::optional<int> MultiOpenSelection::QuantityOf(const std::string& id) const {
    const auto entry = std::ranges::find(_entries, id, &std::pair<std::string, int>::first);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
}

bool MultiOpenSelection::TryAdd(const std::string& id, std::optional<std::int64_t> count) {
    if (QuantityOf(id) || IsCapReached() || !count || *count < 1)
        return false;
    // The cap check above leaves at least 1 here. With a cap of 10 and a sum of 7, an item held 5
    // times adds 3.
    _entries.emplace_back(id, static_cast<int>(std::min(_cap - _sum, *count)));
    Resum();
    return true;
}

void MultiOpenSelection::Remove(const std::string& id) {
    std::erase_if(_entries, [&](const auto& entry) { return entry.first == id; });
    Resum();
}

void MultiOpenSelection::Clear() {
    _entries.clear();
    _sum = 0;
}

void MultiOpenSelection::Recalculate(const CountOf& countOf) {
    if (_entries.empty())
        return;
    // The list must be empty before the loop, as TryAdd refuses an id that is still ticked.
    const auto previous = std::exchange(_entries, {});
    _sum = 0;
    for (const auto& [id, quantity] : previous)
        TryAdd(id, countOf(id));
}

void MultiOpenSelection::Resum() {
    _sum = 0;
    for (const auto& [id, quantity] : _entries)
        _sum += quantity;
}

MultiOpenCellStatus GetMultiOpenCellStatus(bool isMultiOpenEnabled, const MultiOpenSelection& selection,
                                           const std::string& id, std::int64_t count) {
    constexpr auto Plain = "$M_MULTI_ITEM_USE_INVENTORY_COUNT";
    if (!isMultiOpenEnabled)
        return {.QuantityKey = Plain, .Bindings = {count}};
    if (const auto ticked = selection.QuantityOf(id)) {
        if (*ticked < count)
            return {.IsTicked = true,
                    .QuantityKey = "$M_MULTI_ITEM_USE_INVENTORY_COUNT_MAX_SPLIT",
                    .Bindings = {*ticked, count}};
        return {.IsTicked = true,
                .QuantityKey = selection.IsCapReached() ? "$M_MULTI_ITEM_USE_INVENTORY_COUNT_MAX" : Plain,
                .Bindings = {*ticked}};
    }
    if (selection.IsCapReached())
        return {.IsDimmed = true, .QuantityKey = "$M_MULTI_ITEM_USE_INVENTORY_COUNT_NONE"};
    return {.QuantityKey = Plain, .Bindings = {count}};
}

} // namespace VEXO::Game
