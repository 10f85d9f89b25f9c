#pragma once

#include "Engine/Base/Enum.h"

/// What players and team colours are searched and grouped by.
namespace VEXO::Game {

VEXO_ENUM(BodyTypeFilter, AcceptAll, Lean, Regular, Stocky, LeanUnique, RegularUnique, StockyUnique);

/// The values are the database's confederation ids.
VEXO_ENUM(Continent, Europe = 2, Africa, SouthAmerica, Asia, Oceania, NorthAndCentralAmerica);

VEXO_ENUM(TeamColorCategoryEnum, Affiliation, Enhance, Feature);
VEXO_ENUM(TeamColorTypesEnum, Club, Nation, Special, Grade, Normal, Relation);

} // namespace VEXO::Game
