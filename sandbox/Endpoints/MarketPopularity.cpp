/*
 * Answers the popularity request by drawing a sample of cards and giving each one made-up interest
 * figures from dice seeded with the server's day. One list of entries is sorted again for each
 * ranking, and prices come from the same base price as the rest of the market. The dice are shared
 * by all steps, so the order of the draws is part of the result.
 */
#include "Engine/Base/Random.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/World/Football.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Sandbox::Market {

namespace {

/// The community's interest in players, from the same daily dice as the traders: the most searched of each line, the
/// week's risers by amount and by rate, and the dearest deals of the last day.
Server::TradePopularPlayers Popularity(DateTime now) {
    constexpr std::size_t SearchedPerLine = 10;
    constexpr std::size_t Risers = 5;
    constexpr std::size_t TopDeals = 10;
    const auto day = static_cast<std::uint64_t>(now.Date().Ticks() / TimeSpan::TicksPerDay);
    // Only the day enters the seed, so requests on the same day draw the same figures; an added or
    // moved draw changes those after it.
    Random dice(day * 31 + 17);

    struct Interest {
        const World::Card* Card;
        std::int64_t Searches;
        double WeekRate;
    };
    std::vector<Interest> interests;
    const auto& cards = World::Cards();
    // The start shifts with the day and the stride thins the cards: when `day % 7` is 3, it takes
    // cards 3, 40, 77 and so on.
    for (std::size_t index = day % 7; index < cards.size(); index += 37)
        interests.push_back({&cards[index], dice.Range(10, 5000), dice.Range(-0.2, 0.45)});
    const auto byDescending = [](auto key) {
        return [key](const Interest& left, const Interest& right) { return key(left) > key(right); };
    };

    auto popular = MakeRef<Server::TradePopularPlayers_Search>();
    std::ranges::stable_sort(interests, byDescending([](const Interest& entry) { return entry.Searches; }));
    for (const Interest& entry : interests) {
        const int position = entry.Card->Position;
        // The comparisons rely on position codes ascending from the back line to the front;
        // whatever lies above `LAM` counts as a forward.
        auto& line = position == World::GK    ? popular->Gk
                     : position <= World::LWB ? popular->Df
                     : position <= World::LAM ? popular->Mf
                                              : popular->Fw;
        if (line.size() < SearchedPerLine)
            line.push_back(RefOf(
                Server::TradeSearchPopularPlayer{entry.Card->Spid, entry.Searches, BasePrice(entry.Card->Spid, 1)}));
    }

    auto week = MakeRef<Server::TradePopularPlayers_Week>();
    const auto riser = [&](const Interest& entry) {
        // A week ago the price stood at three significant digits too; the rate is the change as a share of it.
        const std::int64_t price = BasePrice(entry.Card->Spid, 1);
        // With a price of 12300 and a drawn rate of 0.1, 11181 is cut to 11100, so the rise shown
        // is 1200 and the rate 0.1081. The floor of 1 keeps the division below from meeting zero.
        const std::int64_t before = std::max<std::int64_t>(
            1, RoundDown(static_cast<std::int64_t>(static_cast<double>(price) / (1 + entry.WeekRate))));
        const double rate = static_cast<double>(price - before) / static_cast<double>(before);
        return RefOf(Server::TradeWeekPopularPlayer{
            entry.Card->Spid, price,
            RefOf(Server::TradeWeekPopularPlayer_WeekDiff{price - before, std::round(rate * 10000) / 10000})});
    };
    std::ranges::stable_sort(interests, byDescending([](const Interest& entry) { return entry.WeekRate; }));
    for (std::size_t index = 0; index < Risers && index < interests.size(); ++index)
        week->Rate.push_back(riser(interests[index]));
    std::ranges::stable_sort(interests, byDescending([](const Interest& entry) {
                                 return static_cast<double>(BasePrice(entry.Card->Spid, 1)) * entry.WeekRate;
                             }));
    for (std::size_t index = 0; index < Risers && index < interests.size(); ++index)
        week->Price.push_back(riser(interests[index]));

    std::vector<Ref<Server::TradeTopOrderPopularPlayer>> deals;
    for (const Interest& entry : interests) {
        // The upper bound is exclusive, hence the 1 added. Entries are visited in the order the
        // last sort left, which decides who gets which draw.
        const std::int64_t grade = dice.Range(1, static_cast<int>(std::min<std::int64_t>(MaxGrade(), 8)) + 1);
        deals.push_back(
            RefOf(Server::TradeTopOrderPopularPlayer{entry.Card->Spid, grade, BasePrice(entry.Card->Spid, grade),
                                                     now - TimeSpan::FromMinutes(dice.Range(1, 24 * 60))}));
    }
    std::ranges::stable_sort(deals, [](const auto& left, const auto& right) { return left->Price > right->Price; });
    // Taking the smaller size keeps `resize` from padding a short list with empty entries.
    deals.resize(std::min(deals.size(), TopDeals));
    return {.Search = popular, .Week = week, .TopOrder = std::move(deals)};
}

const Feature feature([](Routes& routes) {
    routes.Get("/trade/popular",
               [](Call& call) { call.Send(Server::ResourceEnums::TradePopularPlayers, Popularity(call.Host.Now())); });
});

} // namespace

} // namespace VEXO::Sandbox::Market
