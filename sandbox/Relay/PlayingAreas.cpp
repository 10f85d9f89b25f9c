/*
 * Turns a table of pitch rectangles, one for each position, into a map from the position to the
 * middle of its rectangle. The first call builds the map, and later calls return the same object.
 */
#include "sandbox/Relay/PlayingAreas.h"

namespace VEXO::Sandbox {

namespace {

struct Area {
    float Left, Right, Near, Far;

    // For RB this gives (0.75 + 0.95) / 2 = 0.85 across and (0 + 0.23) / 2 = 0.115 up the pitch.
    Vector2 Centre() const { return {(Left + Right) * 0.5f, (Near + Far) * 0.5f}; }
};

} // namespace

const OrderedMap<Game::PlayerPosition, Vector2>& PlayingAreaCentres() {
    using enum Game::PlayerPosition;
    // A local static is initialised once, even if several threads make the first call together.
    // The rectangles are needed only while the lambda runs; the map stays until static objects are
    // destroyed at exit.
    static const auto centres = [] {
        // clang-format off
        const std::pair<Game::PlayerPosition, Area> areas[] = {
            {GK, {0.3f, 0.7f, 0, 0.15f}},       {SW, {0.35f, 0.65f, 0, 0.2f}},
            {RWB, {0.75f, 0.95f, 0, 0.4f}},     {RB, {0.75f, 0.95f, 0, 0.23f}},
            {RCB, {0.5f, 0.75f, 0, 0.2f}},      {CB, {0.25f, 0.75f, 0, 0.2f}},
            {LCB, {0.25f, 0.5f, 0, 0.2f}},      {LB, {0.05f, 0.25f, 0, 0.23f}},
            {LWB, {0.05f, 0.25f, 0, 0.4f}},     {RDM, {0.5f, 0.75f, 0.25f, 0.45f}},
            {CDM, {0.25f, 0.75f, 0.2f, 0.45f}}, {LDM, {0.25f, 0.5f, 0.25f, 0.45f}},
            {RM, {0.75f, 0.95f, 0.4f, 0.7f}},   {RCM, {0.5f, 0.75f, 0.4f, 0.6f}},
            {CM, {0.25f, 0.75f, 0.4f, 0.6f}},   {LCM, {0.25f, 0.5f, 0.4f, 0.6f}},
            {LM, {0.05f, 0.25f, 0.4f, 0.7f}},   {RAM, {0.5f, 0.85f, 0.55f, 0.75f}},
            {CAM, {0.25f, 0.75f, 0.55f, 0.75f}}, {LAM, {0.15f, 0.5f, 0.55f, 0.75f}},
            {RF, {0.5f, 0.75f, 0.65f, 0.85f}},  {CF, {0.25f, 0.75f, 0.7f, 0.9f}},
            {LF, {0.25f, 0.5f, 0.65f, 0.85f}},  {RW, {0.75f, 0.95f, 0.65f, 1}},
            {RS, {0.5f, 0.75f, 0.85f, 1}},      {ST, {0.25f, 0.75f, 0.85f, 1}},
            {LS, {0.25f, 0.5f, 0.85f, 1}},      {LW, {0.05f, 0.25f, 0.65f, 1}},
        };
        // clang-format on
        OrderedMap<Game::PlayerPosition, Vector2> byPosition;
        for (const auto& [position, area] : areas)
            byPosition.insert_or_assign(position, area.Centre());
        return byPosition;
    }();
    return centres;
}

} // namespace VEXO::Sandbox
