#pragma once

#include "Game/ConstantData/FilterConstants.h"
#include "Server/Static/TeamColorRows.h"

namespace VEXO::Game {

/// One colour that one card has reached.
struct TeamColorBoostData {
    int TeamColorBoostId = 0;
    int Level = 0;

    bool operator==(const TeamColorBoostData&) const = default;
};

/// A colour that is in force, and the cards that carry it.
struct TeamColorBoostInfo {
    TeamColorCategoryEnum Category{};
    std::string Type;
    int TeamColorBoostId = 0;
    std::vector<std::string> Players;
    int WeightSum = 0;
    int Level = 0;
    std::vector<Ref<Server::StaticTEAMCOLORBOOSTS_Boost>> Boosts;

    bool operator==(const TeamColorBoostInfo&) const = default;
};

/// The colours that a starting eleven earns.
struct SimulatedTeamColorBoostData {
    struct Info {
        TeamColorCategoryEnum Category{};
        std::vector<Game::TeamColorBoostInfo> Data;

        bool operator==(const Info&) const = default;
    };

    /// By card id.
    OrderedMap<std::string, std::vector<TeamColorBoostData>> FulfilledColorBoosts;
    /// One for each category, in the order of the enumeration.
    std::vector<Info> TeamColorBoostInfo;

    bool operator==(const SimulatedTeamColorBoostData&) const = default;
};

} // namespace VEXO::Game
