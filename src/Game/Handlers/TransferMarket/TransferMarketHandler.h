#pragma once

#include "Server/PlayerRecords.h"

namespace VEXO::Server {
struct StaticPLAYERCRAFTREWARD;
}

namespace VEXO::Game {

/// The rules of the transfer market.
class TransferMarketHandler {
public:
    /// A card that stands for a player whom the user does not own. `craftReward` is the row of that grade.
    static Ref<Server::Player> CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                       const Server::StaticPLAYERCRAFTREWARD& craftReward);
};

} // namespace VEXO::Game
