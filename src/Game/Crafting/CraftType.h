#pragma once

namespace VEXO::Game {

/// What is added to a craft: a protection item, a retry item, or a protection bought with BP.
enum class CraftType { Protection = 0, Retry = 1, BpCraftProtection = 2 };

} // namespace VEXO::Game
