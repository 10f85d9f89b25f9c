/*
 * Checks the pure rules of player crafting: season weights, protection price and rate, crafting
 * points and chance, which cards can serve as material, error texts and the order of items. Each
 * test builds small server or database records in memory, mostly through MakeCard, and passes them
 * to static functions, so no store or server takes part. Many expected values are exact, including
 * how fractions are dropped and in which precision a product is taken, so rearranging the
 * arithmetic in those functions can break a test even if the formula stays equivalent on paper.
 */
#include "Engine/Json/Record.h"
#include "Game/Crafting/CraftingSeasonWeights.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "SQLite/PlayerRows.h"
#include "Server/CraftRecords.h"
#include "Server/EventRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VEXO::Game {
namespace {

using Handler = PlayerCraftingHandler;

// Builds a card through the same conversion that joins server and database data, with an empty
// database row. The defaults describe a card in reserve; tests that compare cards rely on the
// shared default spid to make two ids the same kind of card.
Ref<PlayerExpanded> MakeCard(std::string id, std::int64_t grade, const std::string& state = "reserve",
                             std::int64_t spid = 300'000'001) {
    const auto record = RefOf(Server::Player{.Id = id, .State = state, .Spid = spid, .Grade = grade, .Level = 1});
    return PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(record, MakeRef<SQLite::PlayerLp>(), id, {}, {}, 0,
                                                                    1);
}

TEST(PlayerCraftingRules, ASeasonWeighsWhatItsOwnNumberNamesAndOtherwise1) {
    // Only "300" is the plain decimal form of its season. A leading zero, a trailing letter or a
    // plus sign makes the key a different text, so 301, 302 and 303 fall back to 1 even though a
    // lenient number parser would accept them.
    const auto values = ParseJson<Ref<Server::StaticPLAYERCRAFTSTATICVALUES>>(
        R"({"tpcraftlv_weight": {"300": 3, "0301": 9, "302x": 5, "+303": 4}})");
    const CraftingSeasonWeights weights(values);
    for (const auto& [season, weight] :
         std::initializer_list<std::pair<std::int64_t, std::int64_t>>{{300, 3}, {301, 1}, {302, 1}, {303, 1}})
        EXPECT_EQ(weights.Of(*MakeCard("a", 1, "reserve", season * PlayerConstants::ClassIdMultiplier + 7)), weight)
            << season;
    // Without a table the weight is 1 as well, so callers need no special case.
    EXPECT_EQ(CraftingSeasonWeights(nullptr).Of(*MakeCard("a", 1)), 1);
}

TEST(PlayerCraftingRules, TheBpProtectionPriceDropsTheRemainderAndThenTheDiscountsFraction) {
    // Prices travel as decimal text because they can exceed any built-in integer.
    struct Case {
        const char* BasePrice;
        int Percentage, Rate, Discount;
        const char* Price;
    };
    // The order of rounding matters: 999 at 50 percent is 499.5 and becomes 499, then a discount
    // of 10 percent gives 449.1 and so 449. A rate of 100 leaves the price unchanged.
    for (const auto& [basePrice, percentage, rate, discount, price] : {
             Case{"999", 50, 100, 0, "499"},
             Case{"999", 50, 100, 10, "449"},
             Case{"0", 100, 150, 20, "0"},
             Case{"1000000", 50, 100, 0, "500000"},
             Case{"1000000", 50, 100, 20, "400000"},
             Case{"1000000", 0, 100, 20, "0"},
             // Beyond 64 bits before the division, and still exact without a discount.
             Case{"123456789012345678901234567890", 100, 100, 0, "123456789012345678901234567890"},
         })
        EXPECT_EQ(Handler::CalcBpProtectPrice(basePrice, percentage, rate, discount), price)
            << basePrice << " " << percentage << " " << rate << " " << discount;

    // A price too large for a double is clamped, not turned into garbage digits.
    const std::string huge = "1" + std::string(400, '0');
    // Ten to the power of 400 is beyond the largest double, about 1.8e308. The exact digits are
    // left open; only an empty or negative result is ruled out.
    const auto discounted = Handler::CalcBpProtectPrice(huge, 100, 100, 10);
    EXPECT_FALSE(discounted.empty());
    EXPECT_NE(discounted.front(), '-');
}

TEST(PlayerCraftingRules, ACardsOwnRateReplacesTheGeneralOneOnlyWhenItIsNotZero) {
    const auto general = RefOf(
        Server::CraftProtectionConfig{.Config = RefOf(Server::CraftProtectionConfig_Config{
                                          .Grade = RefOf(Server::CraftProtectionConfig_Grade{1, 5}), .Rate = 100})});
    auto own = RefOf(Server::CraftProtectionSpidConfig{.Spid = 300'000'001});
    // Rates of a single card are keyed by the grade as text. A zero entry counts as not set, so
    // grade 4 falls back to the general 100.
    own->Grade["3"] = 150;
    own->Grade["4"] = 0;
    EXPECT_EQ(Handler::GetCraftRate(general, own, 3), 150);
    EXPECT_EQ(Handler::GetCraftRate(general, own, 4), 100);
    // With no configuration at all the rate is the neutral 100.
    EXPECT_EQ(Handler::GetCraftRate(nullptr, nullptr, 3), 100);

    // A nonzero rate of its own is enough to make a card protectable, even with no general
    // configuration; a zero one is not.
    EXPECT_TRUE(Handler::IsPlayerBpProtectable(MakeCard("a", 3).Get(), nullptr, nullptr, own));
    EXPECT_FALSE(Handler::IsPlayerBpProtectable(MakeCard("a", 4).Get(), nullptr, nullptr, own));
    // The general range includes its upper end: grade 5 passes and grade 6 does not.
    EXPECT_TRUE(Handler::IsPlayerBpProtectable(MakeCard("a", 5).Get(), nullptr, general, nullptr));
    EXPECT_FALSE(Handler::IsPlayerBpProtectable(MakeCard("a", 6).Get(), nullptr, general, nullptr));

    // A range without its upper end protects nobody by itself, and a blocked card not even through an event.
    general->Config->Grade->Max.reset();
    EXPECT_FALSE(Handler::IsPlayerBpProtectable(MakeCard("a", 2).Get(), nullptr, general, nullptr));
    // This is the default spid of MakeCard, so the card below is the blocked one.
    general->BlockPlayers = {300'000'001};
    const auto event = MakeRef<Server::EventInstance>();
    EXPECT_FALSE(Handler::IsPlayerBpProtectable(MakeCard("a", 2).Get(), event, general, nullptr));
}

TEST(PlayerCraftingRules, PointsAndTheChanceFollowTheFactorRows) {
    const SQLite::CraftingRequirementPointsFactors target{20, 7, .6, 2e-8};
    const SQLite::CraftingMaterialPointsFactors material{20, 7, .2, 1e-8};
    // The first factor is subtracted from 90, the second is the power of that difference, the
    // third the power of the grade and the last the scale: 70^7 * 5^0.6 * 2e-8, about 432,600
    // before the fraction is dropped.
    const double required = Handler::CalculateRequirementPoints(90, 5, 1, target);
    EXPECT_EQ(required, std::floor(required)) << "requirement points are whole";
    EXPECT_EQ(required, std::floor(std::pow(70.0, 7) * std::pow(5.0, .6) * 2e-8));
    const double given = Handler::CalculateMaterialPoints(85, 3, 2, material);
    EXPECT_NE(given, std::floor(given)) << "material points keep their fraction";

    // A card given twice counts with its last points; one without points adds nothing.
    const CraftingMaterialPoints points({{MakeCard("a", 1), 10}, {MakeCard("b", 1), 20}, {MakeCard("a", 1), 30}});
    // Card a counts 30 and not 10 or 40, b adds 20 and the unknown c adds 0, so 50 of 100 required
    // points give one half.
    EXPECT_EQ(Handler::GetCraftingProbability({"a", "b", "c"}, points, 100), .5);
    // The single-precision hundredth, widened: 0.5 at a 20 % boost is not quite 0.6.
    EXPECT_EQ(Handler::GetBoostedProbability(.5, 20), 20 * .5 * static_cast<double>(0.01F) + .5);
    // A boost of 50 percent would lift 0.9 to 1.35, so the chance is capped at 1.
    EXPECT_EQ(Handler::GetBoostedProbability(.9, 50), 1);
    // NaN fails ordinary comparisons and could slip through a cap, so it has to come out as 0.
    EXPECT_EQ(Handler::GetBoostedProbability(std::nan(""), 20), 0);

    // Works on a copy with one factor removed. A missing factor is refused with an exception
    // instead of being counted as zero, which would yield a plausible but wrong number.
    SQLite::CraftingRequirementPointsFactors incomplete = target;
    incomplete.TpOvrWeight.reset();
    EXPECT_THROW(Handler::CalculateRequirementPoints(90, 5, 1, incomplete), ArgumentError);
}

TEST(PlayerCraftingRules, OnlyAnotherReserveCardOffTheMarketIsAMaterial) {
    // A material must differ from the target by id, have a grade of at least 1 and be in reserve;
    // each line below breaks one of these conditions.
    EXPECT_TRUE(Handler::IsMaterialablePlayer(*MakeCard("m", 1), std::string("t")));
    EXPECT_FALSE(Handler::IsMaterialablePlayer(*MakeCard("t", 1), std::string("t")));
    EXPECT_FALSE(Handler::IsMaterialablePlayer(*MakeCard("m", 0), std::string("t")));
    EXPECT_FALSE(Handler::IsMaterialablePlayer(*MakeCard("m", 1, "registered"), std::string("t")));
    EXPECT_FALSE(Handler::IsMaterialablePlayer(*MakeCard("m", 1, "transfered"), std::string("t")));

    // The grade limit holds only between cards of the same spid: 3 may go into 3 but 4 may not,
    // while a different spid is accepted even at grade 9. The target itself may be on the market.
    const auto target = MakeCard("t", 3, "registered");
    EXPECT_TRUE(Handler::IsMaterialPlayerCanBeUsed(*target, *MakeCard("m", 3)));
    EXPECT_FALSE(Handler::IsMaterialPlayerCanBeUsed(*target, *MakeCard("m", 4)));
    EXPECT_TRUE(Handler::IsMaterialPlayerCanBeUsed(*target, *MakeCard("m", 9, "reserve", 300'000'002)));
}

TEST(PlayerCraftingRules, EachInterceptedCodeHasItsTexts) {
    EXPECT_EQ(Handler::CraftErrorStringToStatus(Handler::ErrorBasePriceMismatch),
              Handler::CraftErrorStringToStatus(Handler::ErrorMinPriceChanged));
    EXPECT_EQ(Handler::CraftErrorStringToStatus(Handler::ErrorProtectionExpired).first,
              "$M_PLAYERCRAFT_POPUP_NOTICE_EXPIRATION_TITLE");
    EXPECT_EQ(Handler::CraftErrorStringToStatus(Handler::ErrorBoostEventEnded).second,
              "$M_CRAFT_RUN_POPUP_BOOST_EVENTEND");
    // An unknown code gives a pair of empty texts and not an exception.
    EXPECT_EQ(Handler::CraftErrorStringToStatus(1), (std::pair<std::string, std::string>{}));
}

TEST(PlayerCraftingRules, ItemsWithoutAnExpiryComeFirstAndEqualOnesKeepTheirOrder) {
    const auto item = [](std::string id, std::optional<DateTime> expiry) {
        return RefOf(ItemExpanded(RefOf(Server::Item{.Id = std::move(id), .Itemcode = 102900001, .ExpireAt = expiry}),
                                  RefOf(Server::StaticITEM{.Name = "Grade Shield"})));
    };
    const DateTime soon = DateTime::Utc(2026, 5, 1);
    const DateTime later = DateTime::Utc(2026, 6, 1);
    // Deliberately unsorted, with the two undated items apart, so that both the sorting and the
    // kept order of equals show.
    const CraftingItemList items = {item("late", later), item("never1", {}), item("soon", soon), item("never2", {})};
    const auto ids = [](const CraftingItemList& sorted) {
        std::vector<std::string> result;
        for (const auto& entry : sorted)
            result.push_back(entry->Id());
        return result;
    };
    EXPECT_EQ(ids(ProtectRetrySortingHandler::GetSortedByDate(items, true)),
              (std::vector<std::string>{"never1", "never2", "soon", "late"}));
    // Descending is not the ascending list read backwards: the undated items move to the end, but
    // never1 still stands before never2.
    EXPECT_EQ(ids(ProtectRetrySortingHandler::GetSortedByDate(items, false)),
              (std::vector<std::string>{"late", "soon", "never1", "never2"}));
    EXPECT_EQ(ids(ProtectRetrySortingHandler::GetSortedByName(items, true)), ids(items)) << "all names are equal";
}

} // namespace
} // namespace VEXO::Game
