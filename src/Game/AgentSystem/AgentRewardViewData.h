#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Server/Static/ItemRows.h"

#include <string>

namespace VEXO::Game {

/// One thing that a request gave or gave back, as a result screen shows it: a player card, or an item with a count.
struct AgentRewardViewData {
    Ref<PlayerExpanded> Player;
    Ref<Server::StaticITEM> Item;
    /// 1 for a player.
    std::int64_t Count = 0;

    static AgentRewardViewData Of(Ref<PlayerExpanded> player) { return {.Player = std::move(player), .Count = 1}; }
    static AgentRewardViewData Of(Ref<Server::StaticITEM> item, std::int64_t count) {
        return {.Item = std::move(item), .Count = count};
    }

    /// For the log.
    std::string ToString() const;
};

} // namespace VEXO::Game
