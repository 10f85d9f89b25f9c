#pragma once

#include "Engine/Base/Random.h"
#include "Server/Static/ItemRows.h"

namespace VEXO::Sandbox::World {
struct Card;
} // namespace VEXO::Sandbox::World

/// What an item gives when it is opened, by its static row. Nothing here touches an account.
namespace VEXO::Sandbox::ItemDraws {

struct PlayerGrant {
    std::int64_t Spid = 0;
    int Grade = 1;
    int Level = 1;
    /// Neither sold nor handed to a scouter while the served switches keep bound cards off the market.
    bool Bound = false;
};

struct ItemGrant {
    std::int64_t ItemCode = 0;
    std::int64_t Count = 0;
};

/// The kind of an item, which its code holds: 2 a player pack, 1 a package, 17 a random box, and 3, 23, 38 and 39
/// currency packs among others.
int KindOf(std::int64_t itemCode);

/// The name that the item's static row gives it.
std::string ItemName(std::int64_t itemCode);

/// The players that can come out of a player pack: rated at least its "draw_minovr", of one of its "class" editions
/// when it names some, and worth at least its price floor, the second of its "draw_min_price", at grade 1. Any card of
/// the world can come out of a pack without a minimum.
std::vector<const World::Card*> PlayerPool(const Server::StaticITEM& pack);

struct CardChance {
    const World::Card* Card = nullptr;
    double Share = 0;
};

/// Each card of the pack's pool with its chance, in inverse proportion to its price at grade 1: the dearer the rarer,
/// so that a pack is worth about as much as its cheaper cards, whatever its dearest. The shares add up to 1.
std::vector<CardChance> CardChances(const Server::StaticITEM& pack);

/// One card of the pack's pool by its chance, at a grade between "draw_mingrade" and "draw_maxgrade", each as likely.
PlayerGrant DrawPlayer(const Server::StaticITEM& pack, Random& luck);

/// What one currency pack holds: an amount of its probability table, weighted by "per".
std::int64_t DrawAmount(const Server::StaticITEM& pack, Random& luck);

/// One prize of a random box, each of its "randombox_rate" entries as likely as the others.
ItemGrant DrawFromBox(const Server::StaticITEM& box, Random& luck);

/// Everything a package holds.
std::vector<ItemGrant> Unpack(const Server::StaticITEM& package);

/// What a team package gives: the three best players of the world's first club, at grade 3 and level 1, bound as the
/// agents' rewards are. They are worth a thousand times the package's price in the shop: tradable, they would be
/// bought only to be sold again.
std::vector<PlayerGrant> TeamPackage();

/// The odds of what the item gives, a line for each outcome, by the rules above; none for an item that draws nothing.
std::vector<std::string> Chances(const Server::StaticITEM& item);

} // namespace VEXO::Sandbox::ItemDraws
