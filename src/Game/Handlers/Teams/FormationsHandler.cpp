#include "Game/Handlers/Teams/FormationsHandler.h"

#include "Game/ConstantData/PlayerConstants.h"
#include "SQLite/Formation.h"

#include <algorithm>

namespace VEXO::Game {

std::string FormationsHandler::GetFormationName(const SQLite::Formation& formation) {
    return GetFormationName(formation.Positions());
}

std::string FormationsHandler::GetFormationName(std::span<const std::int64_t> positions) {
    using enum PlayerPosition;
    const auto count = [positions](PlayerPosition first, PlayerPosition last) {
        return static_cast<int>(std::ranges::count_if(positions, [=](std::int64_t position) {
            return position >= static_cast<int>(first) && position <= static_cast<int>(last);
        }));
    };
    return GetFormationName(count(SW, LWB), count(RDM, LDM), count(RM, LM), count(RAM, LAM), count(RF, LW));
}

std::string FormationsHandler::GetFormationName(int defenders, int defensiveMidfielders, int midfielders,
                                                int attackingMidfielders, int forwards) {
    std::string midfield;
    for (const int line : {defensiveMidfielders, midfielders, attackingMidfielders}) {
        if (line != 0)
            midfield += "-" + std::to_string(line);
    }
    return std::to_string(defenders) + (midfield.empty() ? "-0" : midfield) + "-" + std::to_string(forwards);
}

} // namespace VEXO::Game
