#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/OddsPages.h"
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

// The odds page says what the draws above do: the weights of an amount, the equal prizes of a box, the pool and the
// grades of a pack. An item that draws nothing has no odds.
TEST(ItemDraws, TheOddsOfAnItemAreThoseItsDrawFollows) {
    Server::StaticITEM amounts{.ItemId = 100300009};
    amounts.ProbTable = std::vector{RefOf(Server::StaticITEM_ProbTable{.Amount = 100, .Per = 3}),
                                    RefOf(Server::StaticITEM_ProbTable{.Amount = 5000, .Per = 1}),
                                    RefOf(Server::StaticITEM_ProbTable{.Amount = 9, .Per = 0})};
    EXPECT_EQ(ItemDraws::Chances(amounts), (std::vector<std::string>{"100: 75%", "5,000: 25%", "9: 0%"}));

    const auto box = ItemDraws::Chances(*Tables::FindItem(Items::Codes::SeasonBox));
    ASSERT_EQ(box.size(), 3u);
    for (const auto& line : box)
        EXPECT_TRUE(line.ends_with(": 33.33%")) << line;

    const auto& gold = *Tables::FindItem(Items::Codes::GoldPlayerPack);
    const auto pool = World::CardsRated(static_cast<int>(gold.DrawMinovr.value()), 200).size();
    const auto pack = ItemDraws::Chances(gold);
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_NE(pack.at(0).find("1 in " + OddsPages::Grouped(static_cast<std::int64_t>(pool))), std::string::npos)
        << pack.at(0);
    EXPECT_EQ(pack.at(1), "Grade +1: 100%");

    EXPECT_TRUE(ItemDraws::Chances(Server::StaticITEM{.ItemId = 102600001}).empty());
}

} // namespace
} // namespace VEXO::Sandbox
