#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"

#include "Game/ConstantData/StaticTables.h"

namespace VEXO::Game {

Ref<Server::Player> TransferMarketHandler::CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                                   const Server::StaticPLAYERCRAFTREWARD& craftReward) {
    constexpr std::int64_t emptyTraitSlot = -1;
    return RefOf(Server::Player{
        .Id = "dummy_" + std::to_string(spId) + "_" + std::to_string(grade),
        .State = "dummy",
        .Spid = spId,
        .Grade = grade,
        .Traits = std::vector(static_cast<std::size_t>(craftReward.TraitSlot), emptyTraitSlot),
        .SkillMoves = craftReward.SkillmovesLv,
        .Leaguepenalty = MakeRef<Server::Penalty>(),
        .Level = 1,
        .Ovrboost = craftReward.Ovr,
    });
}

} // namespace VEXO::Game
