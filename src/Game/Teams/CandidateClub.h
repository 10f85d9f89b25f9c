#pragma once

#include "Engine/Scene/Geometry.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <cstdint>
#include <vector>

// What the user sees of a club that he may start from.
namespace VEXO::Game {

struct ClubInformation {
    std::int64_t TeamId = -1;
    int LeagueId = -1;
    int OverallRating = 0;
    int AttackRating = 0;
    int MidfieldRating = 0;
    int DefenseRating = 0;
};

struct ClubPlayer {
    /// His slot in the club's line-up, on the pitch or off it.
    PlayerPosition Position{};
    PlayerPosition PreferredPosition1{};
    int PlayerId = 0;
    int SpId = 0;
    int JerseyNumber = 0;
    /// At his slot, or at his preferred position when that is off the pitch.
    int Ovr = 0;
};

struct ClubTeamColors {
    Color BackgroundTeamColor;
    Color BackgroundFontColor;
};

} // namespace VEXO::Game
