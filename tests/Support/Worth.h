#pragma once

#include "Server/Static/ItemRows.h"

#include <cstdint>

/// What the economy's goods bring in when they are sold, for tests that reckon whether a way round the routes pays.
namespace VEXO::Tests::Worth {

/// What a card brings in when it is sold at the dearest price that the market meets, less the market's fee; nothing
/// for a loan, which is only played.
double OfSale(std::int64_t spid, int grade);

/// What one opening of a player pack brings in on average, over many seeded draws: each card's chance is the draw's
/// own, whatever the odds page says of it. A draft pack gives the player its user names, at best its dearest.
double OfPack(const Server::StaticITEM& pack);

} // namespace VEXO::Tests::Worth
