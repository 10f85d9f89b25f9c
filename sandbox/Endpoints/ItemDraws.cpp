#include "sandbox/Endpoints/ItemDraws.h"

#include "sandbox/Endpoints/OddsPages.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox::ItemDraws {

namespace {

constexpr int HighestRating = 200;

[[noreturn]] void Unopenable(const Server::StaticITEM& item, const char* why) {
    throw std::runtime_error("Item " + std::to_string(item.ItemId) + " " + why);
}

std::pair<int, int> PackGrades(const Server::StaticITEM& pack) {
    const int lowest = static_cast<int>(pack.DrawMingrade.value_or(1));
    return {lowest, std::max(lowest, static_cast<int>(pack.DrawMaxgrade.value_or(lowest)))};
}

} // namespace

std::vector<const World::Card*> PlayerPool(const Server::StaticITEM& pack) {
    auto pool = World::CardsRated(static_cast<int>(pack.DrawMinovr.value_or(0)), HighestRating);
    if (pack.Class)
        std::erase_if(pool,
                      [&](const World::Card* card) { return std::ranges::count(*pack.Class, card->ClassId()) == 0; });
    return pool;
}

std::string ItemName(std::int64_t itemCode) {
    const auto row = Tables::FindItem(itemCode);
    return row && !row->Name.empty() ? row->Name : "Item " + std::to_string(itemCode);
}

int KindOf(std::int64_t itemCode) {
    return static_cast<int>(itemCode / 100000 % 100);
}

PlayerGrant DrawPlayer(const Server::StaticITEM& pack, Random& luck) {
    const auto pool = PlayerPool(pack);
    if (pool.empty())
        Unopenable(pack, "has no card to give");
    const auto [lowest, highest] = PackGrades(pack);
    return {.Spid = luck.Pick(pool)->Spid, .Grade = luck.Range(lowest, highest + 1), .Level = 1};
}

std::int64_t DrawAmount(const Server::StaticITEM& pack, Random& luck) {
    const auto& table = pack.ProbTable.value_or(std::vector<Ref<Server::StaticITEM_ProbTable>>{});
    std::int64_t weights = 0;
    for (const auto& line : table)
        weights += std::max<std::int64_t>(0, line->Per.value_or(0));
    if (weights <= 0)
        Unopenable(pack, "has no amount to give");
    auto roll = static_cast<std::int64_t>(luck.Value() * static_cast<double>(weights));
    for (const auto& line : table) {
        roll -= std::max<std::int64_t>(0, line->Per.value_or(0));
        if (roll < 0)
            return line->Amount.value_or(0);
    }
    return table.back()->Amount.value_or(0);
}

ItemGrant DrawFromBox(const Server::StaticITEM& box, Random& luck) {
    if (!box.Opts || !box.Opts->RandomboxRate || box.Opts->RandomboxRate->empty())
        Unopenable(box, "has no prize to give");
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

std::vector<std::string> Chances(const Server::StaticITEM& item) {
    using OddsPages::Chance;
    std::vector<std::string> lines;
    switch (KindOf(item.ItemId)) {
    case 2: {
        const auto pool = PlayerPool(item);
        if (pool.empty())
            break;
        const auto [lowest, highest] = PackGrades(item);
        const int rating = static_cast<int>(item.DrawMinovr.value_or(0));
        lines.push_back("Each card: any of " + OddsPages::Grouped(std::ssize(pool)) + " players" +
                        (rating > 0 ? " rated " + std::to_string(rating) + " or more" : "") + ", each " +
                        Chance(1.0 / static_cast<double>(pool.size())));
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
