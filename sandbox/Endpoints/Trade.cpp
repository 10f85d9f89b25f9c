#include "Engine/Base/Random.h"
#include "Server/PlayerRecords.h"
#include "Server/RecycleRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Sandbox {
namespace {

constexpr int HistoryDays = 30;
/// The most that a day's price moves, as a share of the day before.
constexpr double DailySwing = 0.04;

std::int64_t RoundedPrice(double price) {
    auto digits = static_cast<std::int64_t>(std::max(price, 1000.0));
    std::int64_t scale = 1;
    for (; digits >= 1000; digits /= 10)
        scale *= 10;
    return digits * scale;
}

/// Thirty daily prices, oldest first, that wander towards today's base price, which is the last day's. They follow
/// from the card, the grade and the day alone, so every account sees the same market. A card that came out lately
/// has no price on its first days.
Server::TradeBasePriceHistories HistoryOf(const World::Card& card, int grade, DateTime now) {
    const auto day = static_cast<std::uint64_t>(now.Date().Ticks() / TimeSpan::TicksPerDay);
    const auto basePrice = World::PriceOf(card, grade);
    Random random(static_cast<std::uint64_t>(card.Spid) * 31 + static_cast<std::uint64_t>(grade) * 7919 + day);

    std::vector<BigInteger> history(HistoryDays);
    history.back() = basePrice;
    double price = static_cast<double>(basePrice);
    for (int index = HistoryDays - 2; index >= 0; --index) {
        price *= 1 + random.Range(-DailySwing, DailySwing);
        history.at(index) = RoundedPrice(price);
    }
    const int unlisted = card.Spid % 4 == 0 ? random.Range(1, 8) : 0;
    std::fill_n(history.begin(), unlisted, BigInteger());
    return {.Spid = card.Spid, .Grade = grade, .Price = basePrice, .History = std::move(history)};
}

void SendPriceHistory(Call& call) {
    const World::Card* card = World::FindCard(call.NumberParam("spid"));
    const std::int64_t grade = call.NumberParam("grade");
    if (!card || grade < 1 || !Tables::Rows().Staticplayercraftreward.contains(std::to_string(grade)))
        throw Refusal::BadRequest("There is no such card.");
    call.Send(Server::ResourceEnums::TradeBasePriceHistories,
              HistoryOf(*card, static_cast<int>(grade), call.Host.Now()));
}

// Trading is always open here, and no player is barred from it or from the market.
const Feature feature([](Routes& routes) {
    routes.Get("/recycle/status", [](Call& call) {
        call.Send(Server::ResourceEnums::RecycleStatus, Server::RecycleStatus{.Enable = true});
    });
    routes.Get("/trade/blocked_player_info", [](Call& call) {
        call.AnswerWith(Server::BlockedPlayerInfo{.BlackList = MakeRef<Server::BlackList>(),
                                                  .LicenseOff = MakeRef<Server::LicenseOff>()});
    });
    routes.Get("/trade/daily/price/history/{spid}/{grade}", SendPriceHistory);
});

} // namespace
} // namespace VEXO::Sandbox
