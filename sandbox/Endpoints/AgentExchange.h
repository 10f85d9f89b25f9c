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

/// The card of which the exchange gives a newcomer two copies, for the first offers.
std::int64_t DuplicateSpid();

/// How the account's exchanges that may fail turn out: by their chance, or always one way.
enum class ExchangeLuck { Dice, AlwaysSucceeds, AlwaysFails };
void SetLuck(Account& account, ExchangeLuck luck);

} // namespace VEXO::Sandbox::AgentExchange
