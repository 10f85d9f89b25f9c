// A draft pack's players: the nomination that the server proposes, and the daily prices by which a pack with a price
// floor judges the players whom the user nominates instead.

#include "sandbox/Endpoints/DraftPacks.h"
#include "Server/ErrorCodes.h"
#include "Server/ItemRecords.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace VEXO::Sandbox {

namespace {

using Server::ResourceEnums;

/// The nomination offered for each draft pack, by the pack's id.
struct Offers {
    static constexpr auto PartName = "draft_offers";
    OrderedMap<std::string, std::vector<std::int64_t>> ByPack;
    static const Schema& Keys();
};
VEXO_RECORD(Offers, Key("by_pack", &Offers::ByPack))

/// Whether the pack could have offered the player: he is of its pool, which for a pack with a price floor holds only
/// the players worth at least that at yesterday's price, as the client's search of players to nominate judges them.
bool MayBeNominated(const Server::StaticITEM& pack, std::int64_t spid) {
    const World::Card* card = World::FindCard(spid);
    const auto pool = ItemDraws::PlayerPool(pack);
    return card && std::ranges::find(pool, card) != pool.end();
}

/// The prices move once a day, and are named by the day.
Server::DailyBasePriceInfo PriceVersion(const Backend& host) {
    return {.Curr = host.Now().ToString("yyyyMMdd")};
}

void SendPriceVersion(Call& call) {
    call.Send(ResourceEnums::DailyBasePriceInfo, PriceVersion(call.Host));
}

/// Yesterday's prices are today's: the sandbox's prices never move. They are asked for by the day that the client
/// holds, and a day gone has none: the client learns the new day and asks again.
void SendYesterdayPrices(Call& call) {
    call.LimitBody(Market::MostPlayersAsked * 64 + 1024);
    const auto request = call.Body<Server::YesterdayBasePricesRequest>();
    if (request.SpIds.size() > Market::MostPlayersAsked)
        throw Refusal::BadRequest(fmt::format("A request asks about {} cards at most.", Market::MostPlayersAsked));
    std::vector<Server::DailyBasePrice> prices;
    std::set<std::int64_t> priced;
    const bool isToday = request.Current && request.Current->Curr == PriceVersion(call.Host).Curr;
    for (const auto spid : isToday ? request.SpIds : std::vector<std::int64_t>()) {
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

void DraftPacks::SendNomination(Call& call, const Server::Item& item, const Server::StaticITEM& pack) {
    const auto& held = call.Me().Read<Items::Inventory>().Items;
    const auto isGone = [&](const std::string& packId, const auto&) {
        return std::ranges::find(held, packId, &Server::Item::Id) == held.end();
    };
    // The offers of packs no longer held go with them.
    if (std::ranges::any_of(call.Me().Read<Offers>().ByPack,
                            [&](const auto& offer) { return isGone(offer.first, offer.second); }))
        call.Me().Edit<Offers>().ByPack.EraseIf(isGone);
    if (!call.Me().Read<Offers>().ByPack.contains(item.Id)) {
        const auto pool = ItemDraws::PlayerPool(pack);
        const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(pack.Availables.value_or(0), 0));
        std::vector<std::int64_t> chosen;
        while (chosen.size() < std::min(wanted, pool.size())) {
            const std::int64_t spid = call.Host.Dice().Pick(pool)->Spid;
            if (std::ranges::find(chosen, spid) == chosen.end())
                chosen.push_back(spid);
        }
        call.Me().Edit<Offers>().ByPack.insert_or_assign(item.Id, std::move(chosen));
    }

    Server::PackPlayers players{.Availables = pack.Availables};
    for (const std::int64_t spid : call.Me().Read<Offers>().ByPack.at(item.Id))
        players.Players.push_back(RefOf(Server::PackPlayer{spid, BigInteger(World::PriceOf(World::GetCard(spid)))}));
    call.Send(ResourceEnums::PackPlayers, players);
    call.Send(ResourceEnums::DailyBasePriceInfo, PriceVersion(call.Host));
}

std::vector<std::int64_t> DraftPacks::TakeNomination(Call& call, const Server::Item& item,
                                                     const Server::StaticITEM& pack,
                                                     const Server::UsePlayerPackRequest& request) {
    // The floor judges the nomination by the prices of the day that the client names: another day's judge it no more.
    const auto& options = request.Optionals;
    if (!options || options->CurrentBasePriceInfo != PriceVersion(call.Host).Curr)
        throw Refusal(Server::ErrorCodeGameServer::INVALID_DAILY_BASE_PRICE_INFO);
    const std::vector<std::int64_t>& nominated = options->SpIds;
    auto& offers = call.Me().Edit<Offers>().ByPack;
    const auto* offered = offers.TryGet(item.Id);
    const auto isAllowed = [&](std::int64_t spid) {
        return std::ranges::count(nominated, spid) == 1 &&
               (std::ranges::find(*offered, spid) != offered->end() || MayBeNominated(pack, spid));
    };
    if (!offered || offered->empty() || nominated.size() != offered->size() ||
        !std::ranges::all_of(nominated, isAllowed))
        throw Refusal::BadRequest("NOT_ENOUGH_DRAFT_SPID_POOL");
    offers.erase(item.Id);
    return nominated;
}

} // namespace VEXO::Sandbox
