#pragma once

#include "Core/Store/StoreRegistry.h"

namespace VEXO::App {

/// Every store and flow, in the order in which they hear of an action. The boot flow comes last.
void AddStores(Core::Store::StoreRegistry& registry);

/// The stores that are computed from others, in the order in which they are recomputed.
void AddDerivativeStores(Core::Store::StoreRegistry& registry);

} // namespace VEXO::App
