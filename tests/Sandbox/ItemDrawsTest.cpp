/*
 * Checks the draws that decide what a pack, an amount card or a box gives, and the odds text that
 * describes them. Some tests draw many times from a seeded Random and hold the outcome against the
 * table row or the computed chances; others hold the lines of Chances against the shares of
 * CardChances. Each draw moves the test's one generator on, so adding or reordering draws changes
 * the results that follow.
 */
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/OddsPages.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace VEXO::Sandbox {
namespace {

TEST(ItemDraws, EveryPackOfTheTablesGivesWhatItsRowPromises) {
    Random luck(7);
    for (const auto code : {Items::Codes::BronzePlayerPack, Items::Codes::GoldPlayerPack, Items::Codes::ElitePlayerPack,
                            Items::Codes::PricePlayerPack}) {
        const auto& pack = *Tables::FindItem(code);
        std::set<std::int64_t> spids;
        for (int draw = 0; draw < 40; ++draw) {
            const auto grant = ItemDraws::DrawPlayer(pack, luck);
            const auto& card = World::GetCard(grant.Spid);
            // A row without a minimum rating counts as 0 here, which any card meets.
            EXPECT_GE(card.Overall, pack.DrawMinovr.value_or(0)) << code;
            // The Value Pack's floor: "One player worth at least 1,000,000 BP."
            EXPECT_GE(World::PriceOf(card), code == Items::Codes::PricePlayerPack ? 1'000'000 : 0) << code;
            EXPECT_EQ(grant.Grade, 1) << code;
            spids.insert(grant.Spid);
        }
        EXPECT_GT(spids.size(), 1u) << code << " always gives the same card";
    }
    EXPECT_EQ(ItemDraws::DrawAmount(*Tables::FindItem(Items::Codes::SilverBpCard), luck), 250000);

    std::set<std::int64_t> prizes;
    // With three equal prizes, the chance that 60 draws miss one of them is about 3 × (2/3)^60,
    // less than one in ten billion.
    for (int draw = 0; draw < 60; ++draw)
        prizes.insert(ItemDraws::DrawFromBox(*Tables::FindItem(Items::Codes::SeasonBox), luck).ItemCode);
    EXPECT_EQ(prizes, (std::set<std::int64_t>{100300002, 100200002, 102300001}));
}

TEST(ItemDraws, WeighsAmountsAndRefusesARowWithNothingToGive) {
    Server::StaticITEM pack{.ItemId = 100300009};
    // The weights add up to 4, so 100 comes in 3 of 4 draws, 5000 in 1 of 4, and 9 not at all.
    pack.ProbTable = std::vector{RefOf(Server::StaticITEM_ProbTable{.Amount = 100, .Per = 3}),
                                 RefOf(Server::StaticITEM_ProbTable{.Amount = 5000, .Per = 1}),
                                 RefOf(Server::StaticITEM_ProbTable{.Amount = 9, .Per = 0})};
    Random luck(3);
    std::map<std::int64_t, int> seen;
    for (int draw = 0; draw < 400; ++draw)
        ++seen[ItemDraws::DrawAmount(pack, luck)];
    EXPECT_EQ(seen.count(9), 0u);
    // About 300 and 100 of the 400 draws are expected; asking for twice as many, not three times,
    // leaves room for chance.
    EXPECT_GT(seen[100], 2 * seen[5000]);
    EXPECT_GT(seen[5000], 0);

    const Server::StaticITEM empty{.ItemId = 101700009};
    // A row without a table of amounts or prizes must throw, not pass for a draw of zero.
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
    // Each line is the row's weight over the sum of weights: 3 / 4 gives 75%. A row of weight 0 is
    // still listed.
    EXPECT_EQ(ItemDraws::Chances(amounts), (std::vector<std::string>{"100: 75%", "5,000: 25%", "9: 0%"}));

    const auto box = ItemDraws::Chances(*Tables::FindItem(Items::Codes::SeasonBox));
    ASSERT_EQ(box.size(), 3u);
    for (const auto& line : box)
        EXPECT_TRUE(line.ends_with(": 33.33%")) << line;

    // A pack's cards by their prices: the players of each range, the chance of each from the cheapest to the dearest
    // of them, and of the range.
    const auto& gold = *Tables::FindItem(Items::Codes::GoldPlayerPack);
    const auto chances = ItemDraws::CardChances(gold);
    const auto pack = ItemDraws::Chances(gold);
    ASSERT_GE(pack.size(), 3u);
    EXPECT_EQ(pack.front(), "Each card: any of " + OddsPages::Grouped(std::ssize(chances)) +
                                " players rated 83 or more, the dearer the rarer: a player's chance is in inverse "
                                "proportion to his price");
    EXPECT_EQ(pack.back(), "Grade +1: 100%");
    std::int64_t banded = 0;
    // The first line describes the pool and the last the grade; those between each describe one
    // price range, such as "Worth 1,000 to 2,000 BP: 12 players, each ...". The steps over "Worth
    // ", " to " and " BP: " rest on that exact wording.
    for (std::size_t line = 1; line + 1 < pack.size(); ++line) {
        std::int64_t low = 0;
        std::int64_t high = 0;
        std::int64_t players = 0;
        // Reads a number with its thousands commas, "1,000" as 1000, and leaves the position on
        // the first character after it. If no digit stands there, stoll throws and the test fails.
        const auto number = [](const std::string& text, std::size_t& at) {
            std::string digits;
            for (; at < text.size() && (std::isdigit(text[at]) || text[at] == ','); ++at)
                if (text[at] != ',')
                    digits += text[at];
            return std::stoll(digits);
        };
        const std::string& text = pack[line];
        std::size_t at = std::string("Worth ").size();
        low = number(text, at);
        at += std::string(" to ").size();
        high = number(text, at);
        at += std::string(" BP: ").size();
        players = number(text, at);
        double together = 0;
        // The share falls as the price rises, so the dearest card of a range has its smallest
        // share and the cheapest its largest. The two start at the opposite ends of 0 to 1, so
        // that the first card found replaces both.
        double dearest = 1;
        double cheapest = 0;
        std::int64_t counted = 0;
        for (const auto& [card, share] : chances) {
            const auto price = World::PriceOf(*card);
            if (price < low || price > high)
                continue;
            ++counted;
            together += share;
            dearest = std::min(dearest, share);
            cheapest = std::max(cheapest, share);
        }
        EXPECT_EQ(players, counted) << text;
        // A range with one player names his chance alone, as the spread and the sum would only
        // repeat it.
        EXPECT_EQ(text.substr(at),
                  (counted == 1 ? " player, " + OddsPages::Chance(cheapest)
                                : " players, each " + OddsPages::Chance(cheapest) + " to " +
                                      OddsPages::Chance(dearest) + ", together " + OddsPages::Chance(together)));
        banded += players;
    }
    // A price left out between two ranges would make this sum too small, and one shared by two
    // ranges too large.
    EXPECT_EQ(banded, std::ssize(chances)) << "every card in one range";

    EXPECT_EQ(ItemDraws::Chances(*Tables::FindItem(Items::Codes::DraftPlayerPack)),
              (std::vector<std::string>{"Each card: one of the 3 players nominated, each 33.33%", "Grade +1: 100%"}));
    EXPECT_TRUE(ItemDraws::Chances(Server::StaticITEM{.ItemId = 102600001}).empty());
}

// A dearer card is rarer in proportion to its price, so that a pack is worth about what its cheaper cards are: the
// draws follow the chances that the odds page shows, and a bronze pack's card is worth a tenth of the pool's average.
TEST(ItemDraws, APacksCardIsTheRarerTheDearerItIs) {
    const auto& bronze = *Tables::FindItem(Items::Codes::BronzePlayerPack);
    const auto chances = ItemDraws::CardChances(bronze);
    ASSERT_FALSE(chances.empty());
    double shares = 0;
    double averagePrice = 0;
    double expectedPrice = 0;
    double cheapShare = 0;
    for (const auto& [card, share] : chances) {
        const auto price = static_cast<double>(World::PriceOf(*card));
        shares += share;
        averagePrice += price / static_cast<double>(chances.size());
        expectedPrice += price * share;
        if (price < 50'000)
            cheapShare += share;
        // In inverse proportion, share times price is the same for every card, so the first card's
        // product serves as the yardstick. If a card of 10,000 BP has a share of 0.02, one of
        // 40,000 must have 0.005: both products are 200.
        const double reference = chances.front().Share * static_cast<double>(World::PriceOf(*chances.front().Card));
        EXPECT_NEAR(share * price / reference, 1, 1e-6) << card->Spid;
    }
    EXPECT_NEAR(shares, 1, 1e-9);
    // Each card adds the same amount to the expected price, which makes it the harmonic mean of
    // the prices and keeps it near the cheap ones. Two cards of 1,000 and 99,000 BP would have
    // shares of 0.99 and 0.01 and an expected price of 1,980, against an average of 50,000.
    EXPECT_LT(expectedPrice, averagePrice / 5);

    constexpr int Draws = 20'000;
    Random luck(11);
    int cheap = 0;
    double drawnPrice = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        const auto price = World::PriceOf(World::GetCard(ItemDraws::DrawPlayer(bronze, luck).Spid));
        cheap += price < 50'000 ? 1 : 0;
        drawnPrice += static_cast<double>(price) / Draws;
    }
    // Over 20,000 draws the standard deviation of this share is at most about 0.0035, so the
    // tolerance is more than four of them.
    EXPECT_NEAR(static_cast<double>(cheap) / Draws, cheapShare, 0.015);
    EXPECT_LT(drawnPrice, averagePrice / 5);
}

} // namespace
} // namespace VEXO::Sandbox
