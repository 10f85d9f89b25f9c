#pragma once

#include "Server/ItemRecords.h"
#include "Server/Static/ItemRows.h"
#include "sandbox/Server/Call.h"

namespace VEXO::Sandbox::DraftPacks {

/// Answers a draft pack's players: as many different ones as the pack lets the user nominate, each of its pool, with
/// their prices and the version of the daily prices. The nomination is kept with the pack, and asked again it is
/// answered alike, until the pack is opened.
void SendNomination(Call& call, const Server::Item& item, const Server::StaticITEM& pack);

/// The players among whom an opening of the pack draws: those that the user nominated, as many as were offered, each
/// once, and each one of the offer or one that the pack's pool holds and its price floor allows. Refuses a request
/// that names the prices of another day than today's, any other nomination, and a pack that was offered none. The offer
/// is spent.
std::vector<std::int64_t> TakeNomination(Call& call, const Server::Item& item, const Server::StaticITEM& pack,
                                         const Server::UsePlayerPackRequest& request);

} // namespace VEXO::Sandbox::DraftPacks
