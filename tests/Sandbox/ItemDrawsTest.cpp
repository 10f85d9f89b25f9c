#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <gtest/gtest.h>

#include <set>

namespace VEXO::Sandbox {
namespace {

TEST(ItemDraws, EveryPackOfTheTablesGivesWhatItsRowPromises) {
    Random luck(7);
    for (const auto code :
         {Items::Codes::BronzePlayerPack, Items::Codes::GoldPlayerPack, Items::Codes::ElitePlayerPack}) {
        const auto& pack = *Tables::FindItem(code);
        std::set<std::int64_t> spids;
        for (int draw = 0; draw < 40; ++draw) {
            const auto grant = ItemDraws::DrawPlayer(pack, luck);
            EXPECT_GE(World::GetCard(grant.Spid).Overall, pack.DrawMinovr.value()) << code;
            EXPECT_EQ(grant.Grade, 1) << code;
            spids.insert(grant.Spid);
        }
        EXPECT_GT(spids.size(), 1u) << code << " always gives the same card";
    }
    EXPECT_EQ(ItemDraws::DrawAmount(*Tables::FindItem(Items::Codes::SilverBpCard), luck), 250000);

    std::set<std::int64_t> prizes;
    for (int draw = 0; draw < 60; ++draw)
        prizes.insert(ItemDraws::DrawFromBox(*Tables::FindItem(Items::Codes::SeasonBox), luck).ItemCode);
    EXPECT_EQ(prizes, (std::set<std::int64_t>{100300002, 100200002, 102300001}));
}

TEST(ItemDraws, WeighsAmountsAndRefusesARowWithNothingToGive) {
    Server::StaticITEM pack{.ItemId = 100300009};
    pack.ProbTable = std::vector{RefOf(Server::StaticITEM_ProbTable{.Amount = 100, .Per = 3}),
                                 RefOf(Server::StaticITEM_ProbTable{.Amount = 5000, .Per = 1}),
                                 RefOf(Server::StaticITEM_ProbTable{.Amount = 9, .Per = 0})};
    Random luck(3);
    std::map<std::int64_t, int> seen;
    for (int draw = 0; draw < 400; ++draw)
        ++seen[ItemDraws::DrawAmount(pack, luck)];
    EXPECT_EQ(seen.count(9), 0u);
    EXPECT_GT(seen[100], 2 * seen[5000]);
    EXPECT_GT(seen[5000], 0);

    const Server::StaticITEM empty{.ItemId = 101700009};
    EXPECT_ANY_THROW(ItemDraws::DrawAmount(empty, luck));
    EXPECT_ANY_THROW(ItemDraws::DrawFromBox(empty, luck));
    EXPECT_ANY_THROW(ItemDraws::Unpack(empty));
}

} // namespace
} // namespace VEXO::Sandbox
