#include "Engine/Base/Random.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/PriceHistory.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

using Server::TradePopularPlayers;
using Server::TradeSearchPopularPlayer;
using Server::TradeTopOrderPopularPlayer;
using Server::TradeWeekPopularPlayer;

/// How many players of each position group the community looked up most today.
constexpr int SearchedPerGroup = 6;
/// The players whose weekly move is judged, and how many leaders of each kind are listed.
constexpr int WeekCandidates = 24;
constexpr int WeekLeaders = 8;
constexpr int TopOrders = 12;
constexpr int HighestTradedGrade = 8;
/// Top trades are of cards rated at least this.
constexpr int TopOrderRating = 85;

enum class Group { Gk, Df, Mf, Fw };

Group GroupOf(const World::Card& card) {
    if (card.Position == 0)
        return Group::Gk;
    if (card.Position <= 8)
        return Group::Df;
    return card.Position <= 19 ? Group::Mf : Group::Fw;
}

/// Today's day number: the lists change once a day, and every account sees the same ones.
std::uint64_t DayOf(DateTime now) {
    return static_cast<std::uint64_t>(now.Date().Ticks() / TimeSpan::TicksPerDay);
}

Ref<Server::TradePopularPlayers_Search> Searched(Random& random) {
    auto search = MakeRef<Server::TradePopularPlayers_Search>();
    const auto& cards = World::Cards();
    std::array<int, 4> wanted{};
    wanted.fill(SearchedPerGroup);
    // Popular players are the well-rated ones; a search count falls with each place.
    for (int tries = 0; tries < 4000 && std::ranges::any_of(wanted, [](int left) { return left > 0; }); ++tries) {
        const World::Card& card = random.Pick(cards);
        const auto group = static_cast<std::size_t>(GroupOf(card));
        if (wanted.at(group) == 0 || card.Overall < 75)
            continue;
        --wanted.at(group);
        auto& list = group == 0 ? search->Gk : group == 1 ? search->Df : group == 2 ? search->Mf : search->Fw;
        if (std::ranges::any_of(list, [&card](const auto& entry) { return entry->Spid == card.Spid; }))
            continue;
        list.push_back(MakeRef<TradeSearchPopularPlayer>(TradeSearchPopularPlayer{
            .Spid = card.Spid, .Count = random.Range(200, 5000), .Price = World::PriceOf(card)}));
    }
    return search;
}

/// The week's move of each candidate, from its price history: today's price against that of a week before.
Ref<Server::TradePopularPlayers_Week> Week(Random& random, DateTime now) {
    std::vector<Ref<TradeWeekPopularPlayer>> moves;
    for (int index = 0; index < WeekCandidates; ++index) {
        const World::Card& card = random.Pick(World::Cards());
        if (std::ranges::any_of(moves, [&card](const auto& move) { return move->Spid == card.Spid; }))
            continue;
        const auto history = PriceHistoryOf(card, 1, now).History;
        const BigInteger& before = history.at(history.size() - 8);
        if (before.IsZero())
            continue;
        const BigInteger& latest = history.back();
        const BigInteger diff = latest - before;
        moves.push_back(MakeRef<TradeWeekPopularPlayer>(TradeWeekPopularPlayer{
            .Spid = card.Spid,
            .Price = latest,
            .WeekDiff = MakeRef<Server::TradeWeekPopularPlayer_WeekDiff>(
                Server::TradeWeekPopularPlayer_WeekDiff{.Price = diff, .Rate = diff.ToDouble() / before.ToDouble()})}));
    }
    auto week = MakeRef<Server::TradePopularPlayers_Week>();
    const auto leaders = [&moves](auto higher) {
        auto sorted = moves;
        std::ranges::stable_sort(sorted, higher);
        sorted.resize(std::min<std::size_t>(sorted.size(), WeekLeaders));
        return sorted;
    };
    week->Price =
        leaders([](const auto& left, const auto& right) { return left->WeekDiff->Price > right->WeekDiff->Price; });
    week->Rate =
        leaders([](const auto& left, const auto& right) { return left->WeekDiff->Rate > right->WeekDiff->Rate; });
    return week;
}

/// The dearest trades of the last day, struck by the market's traders on its best cards.
std::vector<Ref<TradeTopOrderPopularPlayer>> TopOrder(Random& random, DateTime now) {
    const auto best = World::CardsRated(TopOrderRating, 200);
    std::vector<Ref<TradeTopOrderPopularPlayer>> trades;
    for (int index = 0; index < TopOrders && !best.empty(); ++index) {
        const World::Card& card = *random.Pick(best);
        const int grade = random.Range(1, HighestTradedGrade + 1);
        trades.push_back(MakeRef<TradeTopOrderPopularPlayer>(
            TradeTopOrderPopularPlayer{.Spid = card.Spid,
                                       .Grade = grade,
                                       .Price = World::PriceOf(card, grade),
                                       .Date = now.AddMinutes(-random.Range(5, 24 * 60))}));
    }
    return trades;
}

void SendPopularPlayers(Call& call) {
    const DateTime now = call.Host.Now();
    Random random(DayOf(now) * 2654435761ULL + 17);
    call.Send(
        Server::ResourceEnums::TradePopularPlayers,
        TradePopularPlayers{.Search = Searched(random), .Week = Week(random, now), .TopOrder = TopOrder(random, now)});
}

const Feature feature([](Routes& routes) { routes.Get("/trade/popular", SendPopularPlayers); });

} // namespace
} // namespace VEXO::Sandbox
