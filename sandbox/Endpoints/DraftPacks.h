#pragma once

#include "Server/Static/ItemRows.h"
#include "sandbox/Server/Call.h"

namespace VEXO::Sandbox::DraftPacks {

/// Answers a draft pack's players: as many different ones as the pack lets the user nominate, each rated at least its
/// floor, with their prices and the version of the daily prices.
void SendNomination(Call& call, const Server::StaticITEM& pack);

} // namespace VEXO::Sandbox::DraftPacks
