#pragma once

namespace VEXO::Game {

/// Which list a filter popup shows.
enum class FilterPopupType { Nations, Leagues, Abilities };

} // namespace VEXO::Game
