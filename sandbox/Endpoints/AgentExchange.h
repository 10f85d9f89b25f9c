#pragma once

#include "Server/AgentRecords.h"
#include "sandbox/Server/Backend.h"

/// The player exchange: agents' requests that take one card and items for a fixed card.
namespace VEXO::Sandbox::AgentExchange {

Server::AgentCategory Category();
/// The offers, as the "SpidAgentSummaries" resource.
void SendOffers(Call& call);
bool IsOffer(const std::string& requestId);
/// Refuses with one of the agents' reasons, or trades the card and items.
void Submit(Call& call);

/// The card that a new account holds twice, for the first offers.
std::int64_t DuplicateSpid();

} // namespace VEXO::Sandbox::AgentExchange
