#include "sandbox/Endpoints/ItemDraws.h"

#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox::ItemDraws {

namespace {

constexpr int HighestRating = 200;

[[noreturn]] void Unopenable(const Server::StaticITEM& item, const char* why) {
    throw std::runtime_error("Item " + std::to_string(item.ItemId) + " " + why);
}

} // namespace

std::vector<const World::Card*> PlayerPool(const Server::StaticITEM& pack) {
    auto pool = World::CardsRated(static_cast<int>(pack.DrawMinovr.value_or(0)), HighestRating);
    if (pack.Class)
        std::erase_if(pool,
                      [&](const World::Card* card) { return std::ranges::count(*pack.Class, card->ClassId()) == 0; });
    return pool;
}

PlayerGrant DrawPlayer(const Server::StaticITEM& pack, Random& luck) {
    const auto pool = PlayerPool(pack);
    if (pool.empty())
        Unopenable(pack, "has no card to give");
    const int lowest = static_cast<int>(pack.DrawMingrade.value_or(1));
    const int highest = std::max(lowest, static_cast<int>(pack.DrawMaxgrade.value_or(lowest)));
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

} // namespace VEXO::Sandbox::ItemDraws
