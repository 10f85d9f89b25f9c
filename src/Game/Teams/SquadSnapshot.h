#pragma once

#include "Engine/Base/Ref.h"
#include "Server/TeamRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VEXO::Game {

/// What the server needs of a squad in order to save one of its tactics.
struct SquadSnapshot {
    std::string TeamId;
    std::int64_t SquadIndex = 0;
    /// Empty when there is none.
    std::string Captain;
    std::vector<std::string> Kickers;
    std::vector<std::string> PlayerIds;
    int TacticIndex = 0;
    Ref<Server::Tactic> Tactic;
};

} // namespace VEXO::Game
