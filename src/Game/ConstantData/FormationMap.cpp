/*
 * Builds the table of pitch areas once, from the left, right, near and far edges of each position,
 * and shares it by reference.
 */
#include "Game/ConstantData/FormationMap.h"

namespace VEXO::Game {

namespace FormationMap {

// The corner order matters: the centre is the midpoint of the first and third corners, which must
// be opposite each other. For `GK`, the corners (0.3, 0) and (0.7, 0.15) give the centre (0.5,
// 0.075).
static FieldArea Rectangle(float left, float right, float near, float far) {
    return {left, near, left, far, right, far, right, near};
}

const OrderedMap<PlayerPosition, FieldArea>& NormalizedFieldAreas() {
    using enum PlayerPosition;
    // A point can lie in several areas: (0.4, 0.1) is inside `GK`, `SW`, `CB` and `LCB`. Code that
    // looks for the position at a point needs a rule to choose between them.
    static const OrderedMap<PlayerPosition, FieldArea> areas = {
        {GK, Rectangle(0.3f, 0.7f, 0, 0.15f)},        {SW, Rectangle(0.35f, 0.65f, 0, 0.2f)},
        {RWB, Rectangle(0.75f, 0.95f, 0, 0.4f)},      {RB, Rectangle(0.75f, 0.95f, 0, 0.23f)},
        {RCB, Rectangle(0.5f, 0.75f, 0, 0.2f)},       {CB, Rectangle(0.25f, 0.75f, 0, 0.2f)},
        {LCB, Rectangle(0.25f, 0.5f, 0, 0.2f)},       {LB, Rectangle(0.05f, 0.25f, 0, 0.23f)},
        {LWB, Rectangle(0.05f, 0.25f, 0, 0.4f)},      {RDM, Rectangle(0.5f, 0.75f, 0.25f, 0.45f)},
        {CDM, Rectangle(0.25f, 0.75f, 0.2f, 0.45f)},  {LDM, Rectangle(0.25f, 0.5f, 0.25f, 0.45f)},
        {RM, Rectangle(0.75f, 0.95f, 0.4f, 0.7f)},    {RCM, Rectangle(0.5f, 0.75f, 0.4f, 0.6f)},
        {CM, Rectangle(0.25f, 0.75f, 0.4f, 0.6f)},    {LCM, Rectangle(0.25f, 0.5f, 0.4f, 0.6f)},
        {LM, Rectangle(0.05f, 0.25f, 0.4f, 0.7f)},    {RAM, Rectangle(0.5f, 0.85f, 0.55f, 0.75f)},
        {CAM, Rectangle(0.25f, 0.75f, 0.55f, 0.75f)}, {LAM, Rectangle(0.15f, 0.5f, 0.55f, 0.75f)},
        {RF, Rectangle(0.5f, 0.75f, 0.65f, 0.85f)},   {CF, Rectangle(0.25f, 0.75f, 0.7f, 0.9f)},
        {LF, Rectangle(0.25f, 0.5f, 0.65f, 0.85f)},   {RW, Rectangle(0.75f, 0.95f, 0.65f, 1)},
        {RS, Rectangle(0.5f, 0.75f, 0.85f, 1)},       {ST, Rectangle(0.25f, 0.75f, 0.85f, 1)},
        {LS, Rectangle(0.25f, 0.5f, 0.85f, 1)},       {LW, Rectangle(0.05f, 0.25f, 0.65f, 1)},
    };
    return areas;
}

} // namespace FormationMap

} // namespace VEXO::Game
