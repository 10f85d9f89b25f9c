#pragma once

#include "Engine/Base/Event.h"

namespace VEXO::inline Engine::Device {

/// Keeps the device from going idle for as long as the result lives. Does nothing where the system offers no way to.
[[nodiscard]] Subscription KeepAwake();

} // namespace VEXO::inline Engine::Device
