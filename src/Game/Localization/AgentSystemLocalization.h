#pragma once

#include "Server/AgentRecords.h"

/// The texts of the agents' requests. All of them are markup.
namespace VEXO::Game::AgentSystemLocalization {

/// Who may take the request, part by part.
std::string GetTargetStringValue(const Server::AgentSummary& summary, std::int64_t maxVipLevel);

} // namespace VEXO::Game::AgentSystemLocalization
