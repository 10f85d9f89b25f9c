/*
 * Checks the cards on sale and bulk buying by sending the requests a client would send and
 * comparing each answer with what the market, world and table functions give when called directly.
 * Every test builds its own sandbox and seeded account, so the tests share no state and can run in
 * any order. Both listing tests rely on one sort key: overall with the grade's bonus added, then
 * Spid, then grade. The purchase test judges the outcome by the change in the account's balance,
 * not by the contents of the answer.
 */
#include "Server/ResourceEnums.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace VEXO::Sandbox {
namespace {

TEST(AgentBuyingTest, TheCardsOnSaleComeWeakestFirstInPagesThatFollowOnEachAtItsBestAsk) {
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    const auto page = [&](int offset) {
        const Json reply =
            sandbox.Ask("GET /trade/orders?ovr_min=75&ovr_max=90&grade_min=2&grade_max=4&limit=100&offset=" +
                            std::to_string(offset),
                        user);
        return FromJson<std::vector<Server::PlayerBasePrice>>(
            ResourceIn(reply, Server::ResourceEnums::PlayersBasePrices));
    };
    std::vector<Server::PlayerBasePrice> offers = page(0);
    // The filter has to match at least 200 offers, or one of the two pages falls short and the
    // test stops here.
    ASSERT_EQ(offers.size(), 100u);
    const auto second = page(100);
    ASSERT_EQ(second.size(), 100u);
    // Joining the pages lets the loop below also compare the last offer of the first page with the
    // first of the second.
    offers.insert(offers.end(), second.begin(), second.end());

    const DateTime now = sandbox.Now();
    // All zeros sorts below any key that passes the range check, so the first offer needs no
    // special case.
    std::tuple<std::int64_t, std::int64_t, std::int64_t> previous{};
    for (const auto& offer : offers) {
        SCOPED_TRACE(testing::Message() << offer.Spid << " at grade " << offer.Grade);
        const auto reward = Tables::Rows().Staticplayercraftreward.ValueOr(std::to_string(offer.Grade));
        // The filter's range applies to the overall with the grade's bonus: a card of 73 whose
        // grade adds 3 counts as 76 and passes a floor of 75. A grade without a row adds nothing.
        const std::int64_t overall = World::GetCard(offer.Spid).Overall + (reward ? reward->Ovr : 0);
        EXPECT_TRUE(overall >= 75 && overall <= 90 && offer.Grade >= 2 && offer.Grade <= 4) << overall;
        EXPECT_TRUE(Market::TradersSell(offer.Spid, offer.Grade));
        EXPECT_EQ(offer.Price, BigInteger(Market::BestAsk(offer.Spid, offer.Grade, now)));
        const std::tuple key{overall, offer.Spid, offer.Grade};
        // Strictly less, because an offer repeated across the pages would give an equal key.
        EXPECT_LT(previous, key) << "out of order, or on both pages";
        previous = key;
    }
}

// The list is found page by page, without weighing the whole world: each page must be the one that ordering every card
// at every grade of the filter would give.
TEST(AgentBuyingTest, APageOfTheCardsOnSaleIsTheSameSliceOfTheWholeOrderedList) {
    // Query is sent as it stands, while the other fields say what it must come to once defaults
    // and limits are applied. A ClassId of 0 means no class filter.
    struct Case {
        const char* Query;
        std::int64_t Lowest, Highest, GradeMin, GradeMax, Offset, Limit;
        std::int64_t ClassId = 0;
    };
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    const std::int64_t maxGrade = Market::MaxGrade();
    const auto gradeOverall = [](std::int64_t grade) {
        const auto reward = Tables::Rows().Staticplayercraftreward.ValueOr(std::to_string(grade));
        return reward ? reward->Ovr : 0;
    };
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> onSale;
    for (const World::Card& card : World::Cards()) {
        for (std::int64_t grade = 1; grade <= maxGrade; ++grade) {
            if (Market::TradersSell(card.Spid, grade))
                onSale.emplace_back(card.Overall + gradeOverall(grade), card.Spid, grade);
        }
    }
    std::ranges::sort(onSale);
    // Taken from a card in the world, so the class is sure to exist.
    const World::Id someClass = World::Cards().at(World::Cards().size() / 2).ClassId();
    const std::string classQuery = "classids=" + std::to_string(someClass) + "&";
    // Left-out bounds must mean no bound, offset 0 and limit 100. Grades of -3 to 99 must act as 1
    // to maxGrade, and a limit of 0 must give an empty page.
    for (const Case& test : std::initializer_list<Case>{
             {"", 0, 1000, 1, maxGrade, 0, 100},
             {"offset=250&limit=40", 0, 1000, 1, maxGrade, 250, 40},
             {"ovr_min=80&ovr_max=95&grade_min=3&grade_max=6&offset=100", 80, 95, 3, 6, 100, 100},
             {"ovr=85&grade=4&limit=7", 85, 85, 4, 4, 0, 7},
             {"grade_min=-3&grade_max=99&ovr_min=100&limit=5", 100, 1000, 1, maxGrade, 0, 5},
             {"limit=0", 0, 1000, 1, maxGrade, 0, 0},
             {"offset=100000000", 0, 1000, 1, maxGrade, 100'000'000, 100},
             {"ovr_min=70&offset=30", 70, 1000, 1, maxGrade, 30, 100, someClass},
         }) {
        SCOPED_TRACE(test.Query);
        std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> whole;
        // Copying keeps the sorted order, so the filtered list needs no second sort.
        std::ranges::copy_if(onSale, std::back_inserter(whole), [&](const auto& offer) {
            const auto [overall, spid, grade] = offer;
            return overall >= test.Lowest && overall <= test.Highest && grade >= test.GradeMin &&
                   grade <= test.GradeMax && (test.ClassId == 0 || World::GetCard(spid).ClassId() == test.ClassId);
        });
        std::vector<std::pair<std::int64_t, std::int64_t>> expected;
        // An offset of 250 with a limit of 40 takes indexes 250 to 289 where the list is long
        // enough. An offset past the end leaves the expected page empty.
        for (auto index = static_cast<std::size_t>(test.Offset);
             index < whole.size() && std::ssize(expected) < test.Limit; ++index)
            expected.emplace_back(std::get<1>(whole[index]), std::get<2>(whole[index]));

        const Json reply =
            sandbox.Ask("GET /trade/orders?" + (test.ClassId ? classQuery : std::string()) + test.Query, user);
        std::vector<std::pair<std::int64_t, std::int64_t>> page;
        for (const auto& offer : FromJson<std::vector<Server::PlayerBasePrice>>(
                 ResourceIn(reply, Server::ResourceEnums::PlayersBasePrices)))
            page.emplace_back(offer.Spid, offer.Grade);
        EXPECT_EQ(page, expected);
    }
}

// The agent buys what asks no more than the highest price given, and skips the dearer cards on the list.
TEST(AgentBuyingTest, ABulkPurchasePaysNoMoreThanItsHighestPrice) {
    constexpr std::int64_t Highest = 100'000'000;
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    const DateTime now = sandbox.Now();
    std::optional<std::pair<std::int64_t, std::int64_t>> cheap;
    std::optional<std::pair<std::int64_t, std::int64_t>> dear;
    for (const World::Card* card : World::CardsRated(70, 99)) {
        for (std::int64_t grade = 1; grade <= 8 && !(cheap && dear); ++grade) {
            if (!Market::TradersSell(card->Spid, grade))
                continue;
            // An ask equal to Highest counts as cheap, since the limit is the most that may be
            // paid.
            auto& slot = Market::BestAsk(card->Spid, grade, now) > Highest ? dear : cheap;
            if (!slot)
                slot.emplace(card->Spid, grade);
        }
    }
    ASSERT_TRUE(cheap && dear);
    sandbox.Edit(user.Id, [](Account& account) { AddBp(account, 10'000'000'000); });
    const auto bp = [&] {
        BigInteger held;
        sandbox.Edit(user.Id, [&](Account& account) { held = BpOf(account); });
        return held;
    };
    const BigInteger before = bp();
    // The dear card comes first, so the purchase has to pass over it to reach the cheap one. SpIds
    // and Grades are matched by index.
    const Server::TransferMarketBulkPurchaseRequest request{.Count = 2,
                                                            .PriceMax = BigInteger(Highest),
                                                            .SpIds = std::vector{dear->first, cheap->first},
                                                            .Grades = std::vector{dear->second, cheap->second}};
    const Json answer = sandbox.Ask("POST /trade/buy/bulk", user, ToJson(request));
    ASSERT_FALSE(answer.Contains("reason")) << answer.Dump();
    const BigInteger paid = before - bp();
    EXPECT_GT(paid, BigInteger(0));
    // The dear card asks more than Highest and the cheap one no more than that, so a payment
    // within the cheap ask cannot include the dear card. The check above rules out that nothing
    // was bought.
    EXPECT_LE(paid, BigInteger(Market::BestAsk(cheap->first, cheap->second, now)));
}

} // namespace
} // namespace VEXO::Sandbox
