#pragma once

#include "Game/Handlers/Items/ItemExpanded.h"

namespace VEXO::Game {

/// How many of each ticked item a batch opens, by item id.
using ItemQuantities = OrderedMap<std::string, int>;

/// Cuts a selection into requests of `bundleSize` units each, the last one holding the rest; only the first `total`
/// units of the selection, in its order, are sent. An item that straddles two requests is listed in both. A size of 0
/// sends everything in one request, and a total of 0 sends nothing.
std::vector<Server::MultiOpenRequest> GetMultiOpenRequests(const std::vector<Ref<ItemExpanded>>& items,
                                                           const ItemQuantities& quantities, std::int64_t total,
                                                           std::int64_t bundleSize);

/// One request for each item, each capped by `total` on its own, as the server wants fixed currency packs.
std::vector<Server::MultiOpenRequest> GetMultiOpenRequestsForStaticCurrency(const std::vector<Ref<ItemExpanded>>& items,
                                                                            const ItemQuantities& quantities,
                                                                            std::int64_t total);

} // namespace VEXO::Game
