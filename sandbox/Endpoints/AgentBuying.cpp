// What the market offers an agent's buyer: the cards on sale for a filter, and a purchase of several of them at once.

#include "Engine/Base/Strings.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

/// A bulk purchase pays at most this much per player, or more.
constexpr std::int64_t BulkPurchaseFloor = 100'000'000;
constexpr int BulkPurchaseMaxCount = 10;
constexpr std::int64_t MaxPageSize = 100;

/// Every card of the world, the weakest first and then by spid.
const std::vector<const World::Card*>& CardsByOverall() {
    static const std::vector<const World::Card*> cards = [] {
        std::vector<const World::Card*> sorted;
        for (const World::Card& card : World::Cards())
            sorted.push_back(&card);
        std::ranges::sort(sorted, [](const World::Card* left, const World::Card* right) {
            return std::tie(left->Overall, left->Spid) < std::tie(right->Overall, right->Spid);
        });
        return sorted;
    }();
    return cards;
}

std::int64_t NumberIn(std::string_view text, std::string_view key) {
    const auto number = Strings::TryParseInt64(text);
    if (!number)
        throw Refusal::BadRequest(std::string("Not a number: ") + std::string(key));
    return *number;
}

std::optional<std::int64_t> NumberQuery(const Call& call, std::string_view key) {
    const auto text = call.Query(key);
    if (!text || text->empty())
        return std::nullopt;
    return NumberIn(*text, key);
}

/// A range sent as `key_min` and `key_max`, or as one exact `key`.
std::pair<std::int64_t, std::int64_t> RangeQuery(const Call& call, const std::string& key, std::int64_t lowest,
                                                 std::int64_t highest) {
    if (const auto exact = NumberQuery(call, key))
        return {*exact, *exact};
    return {NumberQuery(call, key + "_min").value_or(lowest), NumberQuery(call, key + "_max").value_or(highest)};
}

/// The sellers' cheapest offer for every card and grade of the filter, the weakest first and then by card. A buyer
/// reads only the first pages and keeps the players that his own conditions, such as a position, ask for: ordered by
/// price, those pages would hold only the many players of the other lines at the lowest rating, since a forward costs
/// more.
void SendCardsOnSale(Call& call) {
    const std::int64_t maxGrade = std::ssize(Tables::Rows().Staticplayercraftreward);
    const auto [gradeMin, gradeMax] = RangeQuery(call, "grade", 1, maxGrade);
    const auto [ovrMin, ovrMax] = RangeQuery(call, "ovr", 0, 1000);
    std::vector<std::int64_t> classes;
    if (const auto text = call.Query("classids"); text && !text->empty())
        for (const auto& id : Strings::Split(*text, ","))
            classes.push_back(NumberIn(id, "classids"));
    const std::int64_t offset = std::max<std::int64_t>(NumberQuery(call, "offset").value_or(0), 0);
    const std::int64_t limit =
        std::clamp<std::int64_t>(NumberQuery(call, "limit").value_or(MaxPageSize), 0, MaxPageSize);

    // What each grade adds to a rating, read once.
    std::vector<std::int64_t> gradeOverall(static_cast<std::size_t>(maxGrade) + 1, 0);
    for (std::int64_t grade = 1; grade <= maxGrade; ++grade) {
        const auto reward = Tables::Rows().Staticplayercraftreward.ValueOr(std::to_string(grade));
        gradeOverall[static_cast<std::size_t>(grade)] = reward ? reward->Ovr : 0;
    }
    // Each grade's offers, read off the cards in order of rating, are already in the list's order; merging the grades
    // walks the list from its start, and stops at the page's end, so that only the cards up to there are weighed.
    const std::vector<const World::Card*>& cards = CardsByOverall();
    struct Cursor {
        std::int64_t Overall = 0;
        std::int64_t Spid = 0;
        std::int64_t Grade = 0;
        std::size_t Index = 0;
        auto operator<=>(const Cursor& other) const {
            return std::tie(Overall, Spid, Grade) <=> std::tie(other.Overall, other.Spid, other.Grade);
        }
    };
    std::priority_queue<Cursor, std::vector<Cursor>, std::greater<>> next;
    const auto push = [&](std::int64_t grade, std::size_t index) {
        if (index >= cards.size())
            return;
        const std::int64_t overall = cards[index]->Overall + gradeOverall[static_cast<std::size_t>(grade)];
        if (overall <= ovrMax)
            next.push({overall, cards[index]->Spid, grade, index});
    };
    for (std::int64_t grade = std::max<std::int64_t>(gradeMin, 1); grade <= std::min(gradeMax, maxGrade); ++grade) {
        const std::int64_t added = gradeOverall[static_cast<std::size_t>(grade)];
        const auto first = std::ranges::partition_point(
            cards, [&](const World::Card* card) { return card->Overall + added < ovrMin; });
        push(grade, static_cast<std::size_t>(first - cards.begin()));
    }
    const DateTime now = call.Host.Now();
    std::vector<Server::PlayerBasePrice> page;
    for (std::int64_t skipped = 0; !next.empty() && std::ssize(page) < limit;) {
        const Cursor offer = next.top();
        next.pop();
        push(offer.Grade, offer.Index + 1);
        const World::Card& card = *cards[offer.Index];
        if ((!classes.empty() && std::ranges::find(classes, card.ClassId()) == classes.end()) ||
            !Market::TradersSell(offer.Spid, offer.Grade))
            continue;
        if (skipped < offset) {
            ++skipped;
            continue;
        }
        page.push_back({.Spid = offer.Spid,
                        .Grade = offer.Grade,
                        .Price = Market::BestAsk(offer.Spid, offer.Grade, now),
                        .Order = true});
    }
    call.Send(ResourceEnums::PlayersBasePrices, page);
}

/// Buys up to the count of the listed cards, in their order, each at the best seller's price when that is within the
/// highest price; stops at the first card that the balance or the transfer list cannot take.
void BulkPurchase(Call& call) {
    const auto request = call.Body<Server::TransferMarketBulkPurchaseRequest>();
    if (request.Count < 1 || request.Count > BulkPurchaseMaxCount)
        throw Refusal::BadRequest("INVALID_COUNT");
    if (request.PriceMax < BigInteger(BulkPurchaseFloor))
        throw Refusal::BadRequest("INVALID_PRICE");
    const auto spids = request.SpIds.value_or(std::vector<std::int64_t>{});
    const auto grades = request.Grades.value_or(std::vector<std::int64_t>{});
    if (spids.size() != grades.size())
        throw Refusal::BadRequest("Every spid needs a grade.");

    const DateTime now = call.Host.Now();
    std::vector<Server::TradeBuyOrder> bought;
    for (std::size_t index = 0; index < spids.size() && std::ssize(bought) < request.Count; ++index) {
        const std::int64_t spid = spids[index];
        const std::int64_t grade = grades[index];
        if (!World::FindCard(spid) || !Market::TradersSell(spid, grade))
            continue;
        const std::int64_t ask = Market::BestAsk(spid, grade, now);
        if (BigInteger(ask) > request.PriceMax || BpOf(call.Me()) < BigInteger(ask))
            continue;
        try {
            bought.push_back(Market::PlaceBuy(call, spid, grade, ask));
        } catch (const Refusal&) {
            break; // the transfer list is full
        }
    }
    for (const auto& order : bought)
        call.SendAt(ResourceEnums::TradeBuyOrders, "$" + order.Id, Json(order));
    SendProfile(call, call.Me());
}

const Feature feature([](Routes& routes) {
    routes.Get("/trade/orders", SendCardsOnSale);
    routes.Post("/trade/buy/bulk", BulkPurchase);
});

} // namespace
} // namespace VEXO::Sandbox
