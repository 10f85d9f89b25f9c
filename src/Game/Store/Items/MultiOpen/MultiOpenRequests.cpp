/*
 * Cuts a selection of items into the requests of a batch, in one of two shapes. The bundled form
 * walks the selection once with a cursor that carries over from request to request, while the
 * currency form gives each item its own request.
 */
#include "Game/Store/Items/MultiOpen/MultiOpenRequests.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

// An item without an entry, or with a negative one, counts as 0, so the walk below never goes
// backwards.
std::int64_t QuantityOf(const ItemQuantities& quantities, const ItemExpanded& item) {
    return std::max(0, quantities.ValueOr(item.Id(), 0));
}

Server::MultiOpenRequestItem EntryOf(const ItemExpanded& item, std::int64_t count) {
    return {.Count = count, .ItemId = item.Id(), .ItemData = item.ServerItem};
}

} // namespace

std::vector<Server::MultiOpenRequest> GetMultiOpenRequests(const std::vector<Ref<ItemExpanded>>& items,
                                                           const ItemQuantities& quantities, std::int64_t total,
                                                           std::int64_t bundleSize) {
    std::vector<Server::MultiOpenRequest> requests;
    if (total <= 0)
        return requests;
    const std::int64_t size = bundleSize > 0 ? bundleSize : total;
    // Rounds up, so a rest gets its own request: 25 units in bundles of 10 make (25 + 9) / 10 = 3.
    const std::int64_t count = (total + size - 1) / size;

    // With A holding 12, B holding 20, a total of 25 and bundles of 10, the requests are A10, then
    // A2 and B8, then B5.
    std::size_t cursor = 0;
    std::int64_t takenFromCursor = 0;
    for (std::int64_t index = 0; index < count; ++index) {
        auto& request = requests.emplace_back();
        request.Progress = {.Current = size * index, .Total = total};
        const std::int64_t wanted = std::min(size, total - size * index);
        std::int64_t held = 0;
        while (held < wanted && cursor < items.size()) {
            const ItemExpanded& item = *items[cursor];
            const std::int64_t remaining = QuantityOf(quantities, item) - takenFromCursor;
            const std::int64_t taken = std::min(remaining, wanted - held);
            if (taken > 0)
                request.Items.push_back(EntryOf(item, taken));
            held += taken;
            takenFromCursor += taken;
            // Also true for an item of quantity 0, which is passed over without an entry;
            // otherwise the loop would never end.
            if (taken == remaining) {
                ++cursor;
                takenFromCursor = 0;
            }
        }
    }
    return requests;
}

std::vector<Server::MultiOpenRequest> GetMultiOpenRequestsForStaticCurrency(const std::vector<Ref<ItemExpanded>>& items,
                                                                            const ItemQuantities& quantities,
                                                                            std::int64_t total) {
    std::vector<Server::MultiOpenRequest> requests;
    for (const auto& item : items) {
        auto& request = requests.emplace_back();
        request.Progress = {.Current = 0, .Total = total};
        // With a total of 10, items of 4 and 15 units send 4 and 10.
        request.Items.push_back(EntryOf(*item, std::min(total, QuantityOf(quantities, *item))));
    }
    return requests;
}

} // namespace VEXO::Game
