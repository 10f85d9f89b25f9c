#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Geometry.h"
#include "Game/ConstantData/PlayerConstants.h"

namespace VEXO::Sandbox {

/// The middle of the area where a player of each of the 28 pitch positions plays: X from the left touchline (0) to
/// the right (1), Y from the own goal line (0) to the opponent's (1).
const OrderedMap<Game::PlayerPosition, Vector2>& PlayingAreaCentres();

} // namespace VEXO::Sandbox
