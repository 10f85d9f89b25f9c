// What the answer to a submission says beside its result.

#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include "Core/DataBroker/ResourceSerializer.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {

bool AgentSystemHandler::CheckResponseLpUpdated(const std::vector<Json>* resources) {
    if (!resources)
        return false;
    return std::ranges::any_of(*resources, [](const Json& record) {
        return Core::ResourceSerializer::IsResourceOfGivenType(Server::ResourceEnums::CheckLPVersion, record);
    });
}

} // namespace VEXO::Game
