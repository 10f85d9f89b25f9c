#pragma once

#include "Core/Store/StoreRegistry.h"

namespace VEXO::App {

/// Every feature's stores and flows, in the order in which they hear of an action.
void AddStores(Core::Store::StoreRegistry& registry);

/// Follows `AddStores`, so that the boot hears of every action last.
void RegisterBootFlowStore(Core::Store::StoreRegistry& registry);

/// The stores that are computed from others, in the order in which they are recomputed.
void AddDerivativeStores(Core::Store::StoreRegistry& registry);

} // namespace VEXO::App
