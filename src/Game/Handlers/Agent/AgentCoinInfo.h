#pragma once

#include "Game/Cdn/CdnManager.h"

namespace VEXO::Game {

/// How much the user has of one of the things that pay for agents' requests.
struct AgentCoinInfo {
    std::optional<CdnSpriteTask> SmallIconLoader;
    std::optional<std::string> Name;
    std::int64_t Count = 0;
};

} // namespace VEXO::Game
