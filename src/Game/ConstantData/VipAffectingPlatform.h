#pragma once

#include "Engine/Base/Enum.h"

namespace VEXO::Game {

/// Where a VIP benefit applies.
VEXO_ENUM(VipAffectingPlatform, Both, PC, Mobile);

} // namespace VEXO::Game
