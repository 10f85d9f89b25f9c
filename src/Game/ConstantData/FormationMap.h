#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Geometry.h"
#include "Game/ConstantData/PlayerConstants.h"

namespace VEXO::Game {

namespace FormationMap {

/// A quadrilateral whose corners are, in order: left near, left far, right far, right near.
struct FieldArea {
    float X0, Y0;
    float X1, Y1;
    float X2, Y2;
    float X3, Y3;
    float CenterX = (X0 + X2) * 0.5f;
    float CenterY = (Y0 + Y2) * 0.5f;

    Vector2 CenterVector() const { return {CenterX, CenterY}; }
};

/// Where each of the 28 pitch positions plays; the areas overlap. X runs from the left touchline (0) to the right (1),
/// Y from the own goal line (0) to the opponent's (1).
const OrderedMap<PlayerPosition, FieldArea>& NormalizedFieldAreas();

} // namespace FormationMap

} // namespace VEXO::Game
