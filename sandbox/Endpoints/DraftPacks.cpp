// A draft pack's players: the nomination that the server proposes, and the daily prices by which a pack with a price
// floor judges the players whom the user nominates instead.

#include "sandbox/Endpoints/DraftPacks.h"
#include "Server/ErrorCodes.h"
#include "Server/ItemRecords.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <set>

namespace VEXO::Sandbox {

namespace {

using Server::ResourceEnums;

constexpr int HighestRating = 200;

/// The prices move once a day, and are named by the day.
Server::DailyBasePriceInfo PriceVersion(const Backend& host) {
    return {.Curr = host.Now().ToString("yyyyMMdd")};
}

void SendPriceVersion(Call& call) {
    call.Send(ResourceEnums::DailyBasePriceInfo, PriceVersion(call.Host));
}

/// Yesterday's prices are today's: the sandbox's prices never move.
void SendYesterdayPrices(Call& call) {
    const auto request = call.Body<Server::YesterdayBasePricesRequest>();
    std::vector<Server::DailyBasePrice> prices;
    std::set<std::int64_t> priced;
    for (const auto spid : request.SpIds) {
        const World::Card* card = World::FindCard(spid);
        if (card && priced.insert(spid).second)
            prices.push_back({.Spid = spid, .Price = World::PriceOf(*card)});
    }
    call.Send(ResourceEnums::DailyBasePrices, prices);
}

const Feature feature([](Routes& routes) {
    routes.Get("/trade/daily/baseprice/info", SendPriceVersion);
    routes.Post("/trade/daily/baseprice", SendYesterdayPrices);
});

} // namespace

void DraftPacks::SendNomination(Call& call, const Server::StaticITEM& pack) {
    auto pool = World::CardsRated(static_cast<int>(pack.DrawMinovr.value_or(0)), HighestRating);
    if (pack.Class)
        std::erase_if(pool, [&](const World::Card* card) {
            return std::ranges::find(*pack.Class, card->Spid / World::SpidsPerClass) == pack.Class->end();
        });
    const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(pack.Availables.value_or(0), 0));

    Server::PackPlayers players{.Availables = pack.Availables};
    std::set<World::Id> chosen;
    while (chosen.size() < std::min(wanted, pool.size())) {
        const World::Card* card = call.Host.Dice().Pick(pool);
        if (chosen.insert(card->Spid).second)
            players.Players.push_back(RefOf(Server::PackPlayer{card->Spid, BigInteger(World::PriceOf(*card))}));
    }
    call.Send(ResourceEnums::PackPlayers, players);
    call.Send(ResourceEnums::DailyBasePriceInfo, PriceVersion(call.Host));
}

} // namespace VEXO::Sandbox
