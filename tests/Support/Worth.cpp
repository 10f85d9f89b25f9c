/*
 * Nets a card's sale price, and builds a pack's worth on it: the best card of a draft pool, or
 * else the mean over simulated draws, reckoned once per item id and then remembered.
 */
#include "tests/Support/Worth.h"

#include "Engine/Base/Random.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <map>

namespace VEXO::Tests::Worth {

double OfSale(std::int64_t spid, int grade) {
    using namespace Sandbox;
    if (Cards::IsLoan(spid))
        return 0;
    const std::int64_t bid = Market::BestBid(spid, grade, DateTime::Utc(2027, 1, 1));
    // With a bid of 1000, a unit of 10 and 3 units met, this is 1030, or the upper limit if that
    // is lower.
    const std::int64_t dearest =
        std::min(bid + Market::Unit(bid) * Market::FarthestMet(bid), Market::Limits(spid, grade).second);
    return static_cast<double>(dearest - Market::Fee(dearest));
}

double OfPack(const Server::StaticITEM& pack) {
    using namespace Sandbox;
    static std::map<std::int64_t, double> measured;
    if (const auto found = measured.find(pack.ItemId); found != measured.end())
        return found->second;
    double worth = 0;
    if (pack.Category == "Draft") {
        for (const World::Card* card : ItemDraws::PlayerPool(pack))
            worth = std::max(worth, OfSale(card->Spid, 1));
    } else {
        constexpr int Draws = 40'000;
        // Seeded by the item id, so a pack's draws start from the same state in every run.
        Random luck(static_cast<std::uint64_t>(pack.ItemId));
        for (int draw = 0; draw < Draws; ++draw) {
            const auto grant = ItemDraws::DrawPlayer(pack, luck);
            worth += OfSale(grant.Spid, grant.Grade) / Draws;
        }
    }
    return measured[pack.ItemId] = worth;
}

} // namespace VEXO::Tests::Worth
