#include "sandbox/Endpoints/Market.h"

#include "Engine/Base/Random.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>

/// The market's prices: a card's base price and limits, and the fictional traders' book of the day.
namespace VEXO::Sandbox::Market {

namespace {

/// How far an order's price may stray from the base price, as a share of it.
constexpr std::int64_t LimitDivisor = 10;

} // namespace

const World::Card& CardOf(std::int64_t spid) {
    const World::Card* card = World::FindCard(spid);
    if (!card)
        throw Refusal::BadRequest("There is no such player.");
    return *card;
}

std::int64_t Unit(std::int64_t price) {
    std::int64_t unit = 1;
    for (std::int64_t rest = price; rest >= 1000; rest /= 10)
        unit *= 10;
    return unit;
}

std::int64_t MaxGrade() {
    return std::ssize(Tables::Rows().Staticplayercraftreward);
}

std::int64_t RoundDown(std::int64_t price) {
    return price / Unit(price) * Unit(price);
}

std::int64_t BasePrice(std::int64_t spid, std::int64_t grade) {
    return World::PriceOf(CardOf(spid), static_cast<int>(std::clamp<std::int64_t>(grade, 1, MaxGrade())));
}

std::pair<std::int64_t, std::int64_t> Limits(std::int64_t spid, std::int64_t grade) {
    const std::int64_t base = BasePrice(spid, grade);
    return {RoundDown(base - base / LimitDivisor), RoundDown(base + base / LimitDivisor)};
}

std::int64_t Fee(std::int64_t contractPrice) {
    return contractPrice * FeePercent / 100;
}

std::int64_t VipDiscount(std::int64_t fee, double vipCut) {
    // In hundredths of a percent, so that a round share of a fee is not a hair short of it.
    constexpr std::int64_t Whole = 10'000;
    const std::int64_t share = std::clamp<std::int64_t>(std::llround(vipCut * Whole), 0, Whole);
    return fee / Whole * share + fee % Whole * share / Whole;
}

bool TradersSell(std::int64_t spid, std::int64_t grade) {
    constexpr double ShareWithoutSellers = .35;
    return Random(static_cast<std::uint64_t>(spid) * 2654435761U + static_cast<std::uint64_t>(grade) * 40503U)
               .Value() >= ShareWithoutSellers;
}

PriceLevels TraderLevels(std::int64_t spid, std::int64_t grade, DateTime now, bool sell) {
    if (sell && !TradersSell(spid, grade))
        return {};
    // The fictional traders change their minds once a day; a player's book is the same for everyone that day.
    const auto day = static_cast<std::uint64_t>(now.Date().Ticks() / TimeSpan::TicksPerDay);
    Random dice(static_cast<std::uint64_t>(spid) * 7919 + static_cast<std::uint64_t>(grade) * 104729 + day * 2 +
                (sell ? 1 : 0));
    const std::int64_t base = BasePrice(spid, grade);
    const auto [lower, upper] = Limits(spid, grade);
    const int depth = dice.Range(3, 13);
    PriceLevels levels;
    std::int64_t price = base;
    for (int level = 0; level < depth; ++level) {
        price = sell ? price + Unit(price) : price - Unit(price - 1);
        if (price < lower || price > upper)
            break;
        levels.push_back({price, dice.Range(1, 25)});
    }
    return levels;
}

std::int64_t PreviousDeals(std::int64_t spid, std::int64_t grade, DateTime now) {
    // Each order that stood in the day's book changed hands up to two dozen times over it; a card that nobody sold
    // was only bought into.
    constexpr int MostTurnsAnOrder = 25;
    const DateTime yesterday = now - 24_h;
    std::int64_t standing = 0;
    for (const bool sell : {false, true}) {
        for (const PriceLevel& level : TraderLevels(spid, grade, yesterday, sell))
            standing += level.Count;
    }
    const auto day = static_cast<std::uint64_t>(yesterday.Date().Ticks() / TimeSpan::TicksPerDay);
    Random dice(static_cast<std::uint64_t>(spid) * 2246822519U + static_cast<std::uint64_t>(grade) * 3266489917U + day);
    return standing * dice.Range(0, MostTurnsAnOrder);
}

std::int64_t BestAsk(std::int64_t spid, std::int64_t grade, DateTime now) {
    const auto levels = TraderLevels(spid, grade, now, true);
    if (!levels.empty())
        return levels.front().Price;
    // A card that nobody offers is found for a buyer who bids where the cheapest trader would stand.
    const std::int64_t base = BasePrice(spid, grade);
    return TradersSell(spid, grade) ? Limits(spid, grade).second
                                    : std::min(base + Unit(base), Limits(spid, grade).second);
}

std::int64_t BestBid(std::int64_t spid, std::int64_t grade, DateTime now) {
    const auto levels = TraderLevels(spid, grade, now, false);
    return levels.empty() ? Limits(spid, grade).first : levels.front().Price;
}

} // namespace VEXO::Sandbox::Market
