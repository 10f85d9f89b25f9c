/*
 * Turns an item's static row into what it gives, and into the printed odds of the same draw.
 * Player packs go through PlayerPool, which filters the world's cards, and WeighedPool, which
 * caches their cumulative chances; DrawPlayer and CardChances both read that cache, so draw and
 * odds cannot drift apart. Currency packs and random boxes have their rule written twice, in the
 * draw and in Chances, and a change to one needs the other. A row that cannot give anything
 * throws.
 */
#include "sandbox/Endpoints/ItemDraws.h"

#include "sandbox/Endpoints/OddsPages.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <ranges>

namespace VEXO::Sandbox::ItemDraws {

namespace {

constexpr int HighestRating = 200;

[[noreturn]] void Unopenable(const Server::StaticITEM& item, const char* why) {
    throw std::runtime_error("Item " + std::to_string(item.ItemId) + " " + why);
}

std::pair<int, int> PackGrades(const Server::StaticITEM& pack) {
    // A missing lowest grade is 1 and a missing highest equals the lowest. A highest below the
    // lowest is raised to it, so the range never runs backwards: 3 and 1 become 3 to 3.
    const int lowest = static_cast<int>(pack.DrawMingrade.value_or(1));
    return {lowest, std::max(lowest, static_cast<int>(pack.DrawMaxgrade.value_or(lowest)))};
}

/// A pack's pool with the sum of the chances of each card and all those before it, the last 1.
struct Weighed {
    std::vector<const World::Card*> Cards;
    std::vector<double> Reached;
};

/// The pool follows from the world, which never changes, and from the row's filters alone: it is weighed once for
/// each set of filters and shared by the sandboxes of the process, since an opening draws from pools of thousands.
std::shared_ptr<const Weighed> WeighedPool(const Server::StaticITEM& pack) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Weighed>> made;
    // The key joins the minimum rating, the editions and the prices with different separators, so
    // that their numbers cannot run together: a rating of 90, editions 101 and 102 and prices 0
    // and 5000 give "90,101,102/0/5000". A new filter in PlayerPool must be added here too, or
    // packs that differ in it would share a pool.
    std::string filters = fmt::format("{}", pack.DrawMinovr.value_or(0));
    for (const auto classId : pack.Class.value_or(std::vector<std::int64_t>{}))
        filters += fmt::format(",{}", classId);
    for (const auto& price : pack.DrawMinPrice.value_or(std::vector<BigInteger>{}))
        filters += "/" + price.ToString();
    // Held while the pool is built as well, so that a second thread asking for the same filters
    // waits for the result and does not build it again.
    const std::scoped_lock lock(mutex);
    auto& weighed = made[filters];
    // The entry stays null until its pool is complete; if building throws, the next call tries
    // again.
    if (!weighed) {
        auto pool = std::make_shared<Weighed>();
        pool->Cards = PlayerPool(pack);
        double sum = 0;
        // Each card weighs one over its price, and dividing by the total makes the last sum
        // exactly 1. Prices of 100 and 400 weigh 0.01 and 0.0025, which gives the sums 0.8 and 1.
        // An empty pool passes both loops untouched, without a division by zero.
        for (const World::Card* card : pool->Cards)
            pool->Reached.push_back(sum += 1.0 / static_cast<double>(World::PriceOf(*card)));
        for (double& reached : pool->Reached)
            reached /= sum;
        weighed = std::move(pool);
    }
    return weighed;
}

/// A line for each range of prices that holds cards of the pack, in ranges from 1, 2 and 5 times a power of ten to the
/// next: how many cards it holds, the chance of each and of them all.
std::vector<std::string> PriceBands(std::vector<CardChance> chances) {
    using OddsPages::Chance;
    using OddsPages::Grouped;
    // Chances fall as prices rise, so the highest share first means the cheapest card first. That
    // lets each band be one unbroken run, and lets bottom only grow.
    std::ranges::sort(chances, std::greater{}, &CardChance::Share);
    std::vector<std::string> lines;
    std::int64_t bottom = 1;
    for (std::size_t first = 0; first < chances.size();) {
        const std::int64_t price = World::PriceOf(*chances[first].Card);
        while (bottom * 10 <= price)
            bottom *= 10;
        // A price of 3400 has a bottom of 1000 and falls into 2000 to 5000; 700 falls into 500 to
        // 1000, and 150 into 100 to 200. Only the band that starts at 2 does not end at its
        // double.
        const std::int64_t low = price >= bottom * 5 ? bottom * 5 : price >= bottom * 2 ? bottom * 2 : bottom;
        const std::int64_t high = low == bottom * 2 ? bottom * 5 : low * 2;
        std::size_t end = first;
        double together = 0;
        // The first card is always below high, so each band holds at least one card: the outer
        // loop advances, and end - 1 is a valid index.
        while (end < chances.size() && World::PriceOf(*chances[end].Card) < high)
            together += chances[end++].Share;
        const std::string most = Chance(chances[first].Share);
        const std::string least = Chance(chances[end - 1].Share);
        const auto count = static_cast<std::int64_t>(end - first);
        lines.push_back("Worth " + Grouped(low) + " to " + Grouped(high - 1) + " BP: " + Grouped(count) +
                        (count == 1 ? " player, " + most
                                    : " players, each " + (most == least ? most : most + " to " + least) +
                                          ", together " + Chance(together)));
        first = end;
    }
    return lines;
}

} // namespace

std::vector<const World::Card*> PlayerPool(const Server::StaticITEM& pack) {
    auto pool = World::CardsRated(static_cast<int>(pack.DrawMinovr.value_or(0)), HighestRating);
    // An absent edition list leaves the pool as it is, while a list that is present keeps only the
    // cards it names.
    if (pack.Class)
        std::erase_if(pool,
                      [&](const World::Card* card) { return std::ranges::count(*pack.Class, card->ClassId()) == 0; });
    // With fewer than two prices in the row there is no floor.
    if (const auto& floor = pack.DrawMinPrice; floor && floor->size() >= 2)
        std::erase_if(pool, [&](const World::Card* card) { return BigInteger(World::PriceOf(*card)) < floor->at(1); });
    return pool;
}

std::vector<CardChance> CardChances(const Server::StaticITEM& pack) {
    const auto weighed = WeighedPool(pack);
    std::vector<CardChance> chances;
    double before = 0;
    for (std::size_t index = 0; index < weighed->Cards.size(); ++index) {
        // Takes each chance back out of the running sums: 0.8 and 1 become 0.8 and 0.2.
        chances.push_back({weighed->Cards[index], weighed->Reached[index] - before});
        before = weighed->Reached[index];
    }
    return chances;
}

std::string ItemName(std::int64_t itemCode) {
    const auto row = Tables::FindItem(itemCode);
    return row && !row->Name.empty() ? row->Name : "Item " + std::to_string(itemCode);
}

int KindOf(std::int64_t itemCode) {
    // Drops the last five digits and keeps the two before them: 123456789 gives 1234, and so 34.
    return static_cast<int>(itemCode / 100000 % 100);
}

PlayerGrant DrawPlayer(const Server::StaticITEM& pack, Random& luck) {
    const auto weighed = WeighedPool(pack);
    if (weighed->Cards.empty())
        Unopenable(pack, "has no card to give");
    // Finds the first sum above the roll, so each card owns a stretch as long as its chance. With
    // sums of 0.8 and 1, a roll of 0.79 gives the first card and 0.8 the second. A roll that no
    // sum exceeds falls to the last card.
    const auto reached = std::ranges::upper_bound(weighed->Reached, luck.Value());
    const World::Card* drawn =
        reached == weighed->Reached.end() ? weighed->Cards.back() : weighed->Cards[reached - weighed->Reached.begin()];
    const auto [lowest, highest] = PackGrades(pack);
    return {.Spid = drawn->Spid, .Grade = luck.Range(lowest, highest + 1), .Level = 1};
}

std::int64_t DrawAmount(const Server::StaticITEM& pack, Random& luck) {
    const auto& table = pack.ProbTable.value_or(std::vector<Ref<Server::StaticITEM_ProbTable>>{});
    std::int64_t weights = 0;
    // A missing or negative weight counts as 0, here and in the loop below; the two must agree, or
    // the roll would not match the lines.
    for (const auto& line : table)
        weights += std::max<std::int64_t>(0, line->Per.value_or(0));
    if (weights <= 0)
        Unopenable(pack, "has no amount to give");
    auto roll = static_cast<std::int64_t>(luck.Value() * static_cast<double>(weights));
    for (const auto& line : table) {
        // Each line takes its weight off the roll, and the one that brings it below 0 is drawn.
        // With weights of 70 and 30, a roll of 70 is at 0 after the first line and falls to the
        // second. A line of weight 0 can never be the one that crosses.
        roll -= std::max<std::int64_t>(0, line->Per.value_or(0));
        if (roll < 0)
            return line->Amount.value_or(0);
    }
    return table.back()->Amount.value_or(0);
}

ItemGrant DrawFromBox(const Server::StaticITEM& box, Random& luck) {
    if (!box.Opts || !box.Opts->RandomboxRate || box.Opts->RandomboxRate->empty())
        Unopenable(box, "has no prize to give");
    // Entries are equally likely, not items: a prize that is listed twice comes up twice as often.
    const auto& prize = luck.Pick(*box.Opts->RandomboxRate);
    return {.ItemCode = prize->ItemId, .Count = prize->ItemNum};
}

std::vector<ItemGrant> Unpack(const Server::StaticITEM& package) {
    std::vector<ItemGrant> grants;
    for (const auto& reward : package.RewardList.value_or(std::vector<Ref<Server::StaticItemReward>>{}))
        grants.push_back({.ItemCode = reward->ItemId, .Count = reward->Num});
    if (grants.empty())
        Unopenable(package, "holds nothing");
    return grants;
}

std::vector<PlayerGrant> TeamPackage() {
    constexpr std::size_t size = 3;
    constexpr int grade = 3;
    const auto club = std::ranges::find_if(World::Teams(), &World::Team::IsClub)->TeamId;
    std::vector<const World::Card*> cards;
    for (const auto& card : World::Cards())
        if (card.TeamId == club)
            cards.push_back(&card);
    // A stable sort keeps cards of one rating in the world's order, so the preview and the opening
    // name the same three players.
    std::ranges::stable_sort(cards, std::greater{}, &World::Card::Overall);
    std::vector<PlayerGrant> players;
    for (const auto* card : cards | std::views::take(size))
        players.push_back({.Spid = card->Spid, .Grade = grade, .Level = 1, .Bound = true});
    return players;
}

std::vector<std::string> Chances(const Server::StaticITEM& item) {
    using OddsPages::Chance;
    using OddsPages::Grouped;
    std::vector<std::string> lines;
    switch (KindOf(item.ItemId)) {
    case 2: {
        if (item.Category == "Draft") {
            // The opening picks among the players whom the user nominated.
            const std::int64_t nominated = item.Availables.value_or(0);
            // Without a number of nominated players this line is left out, but the grades below
            // are still listed.
            if (nominated > 0)
                lines.push_back("Each card: one of the " + Grouped(nominated) + " players nominated, each " +
                                Chance(1.0 / static_cast<double>(nominated)));
        } else {
            const auto chances = CardChances(item);
            // Leaves the whole switch, so a pack with an empty pool shows no grades either.
            if (chances.empty())
                break;
            const int rating = static_cast<int>(item.DrawMinovr.value_or(0));
            const auto& floor = item.DrawMinPrice;
            lines.push_back(
                "Each card: any of " + Grouped(std::ssize(chances)) + " players" +
                (rating > 0 ? " rated " + std::to_string(rating) + " or more" : "") +
                (floor && floor->size() >= 2
                     ? " worth at least " + Grouped(static_cast<std::int64_t>(floor->at(1).ToDouble())) + " BP"
                     : "") +
                ", the dearer the rarer: a player's chance is in inverse proportion to his price");
            for (const auto& band : PriceBands(chances))
                lines.push_back(band);
        }
        const auto [lowest, highest] = PackGrades(item);
        // Each grade in the range is as likely as the others: from 1 to 4, each has a quarter.
        for (int grade = lowest; grade <= highest; ++grade)
            lines.push_back("Grade +" + std::to_string(grade) + ": " + Chance(1.0 / (highest - lowest + 1)));
        break;
    }
    case 3:
    case 23:
    case 38:
    case 39: {
        const auto& table = item.ProbTable.value_or(std::vector<Ref<Server::StaticITEM_ProbTable>>{});
        std::int64_t weights = 0;
        for (const auto& line : table)
            weights += std::max<std::int64_t>(0, line->Per.value_or(0));
        for (const auto& line : table) {
            // When no line has weight, DrawAmount would refuse the pack, and no odds are printed.
            if (weights > 0)
                lines.push_back(OddsPages::Grouped(line->Amount.value_or(0)) + ": " +
                                Chance(static_cast<double>(std::max<std::int64_t>(0, line->Per.value_or(0))) /
                                       static_cast<double>(weights)));
        }
        break;
    }
    case 17:
        if (item.Opts && item.Opts->RandomboxRate) {
            const auto& prizes = *item.Opts->RandomboxRate;
            for (const auto& prize : prizes)
                lines.push_back(OddsPages::Grouped(prize->ItemNum) + " × " + ItemName(prize->ItemId) + ": " +
                                Chance(1.0 / static_cast<double>(prizes.size())));
        }
        break;
    default:
        break;
    }
    return lines;
}

} // namespace VEXO::Sandbox::ItemDraws
