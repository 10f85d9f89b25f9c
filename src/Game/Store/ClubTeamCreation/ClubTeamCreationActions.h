#pragma once

namespace VEXO::Game {

/// Starts the creation of the club team.
struct LoadPrechosenTeamsInformationAction {};

} // namespace VEXO::Game
