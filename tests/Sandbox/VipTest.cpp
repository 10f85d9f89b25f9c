#include "sandbox/Endpoints/Vip.h"

#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace VEXO::Sandbox {
namespace {

// The VIP pages list every benefit of a grade's row, so each must be one that the server gives, within a cap of the
// boost effects: a promise of a feature that the game lacks, or one that no effect caps, would be shown and never kept.
TEST(SandboxVipTest, EveryBenefitThatAGradePromisesIsOneThatTheServerGives) {
    const std::set<std::string> given = {
        "BOOST_DIRECTOR",
        "BOOST_PLAYER",
        "BOOST_BP",
        "BOOST_FAN",
        "BOOST_OFFICE",                     // a match's rewards
        "BOOST_TRADE",                      // the scouts' daily limits
        "BENEFIT_TRANSFERMARKET_FEE_RATIO", // the market's fee
    };
    const Json& tables = Tables::All();
    for (const auto& [grade, row] : tables["VIP_BENEFITS"].Members()) {
        for (const auto& [benefit, value] : row["benefits"].Members()) {
            EXPECT_TRUE(given.contains(benefit)) << "grade " << grade << " promises " << benefit;
            EXPECT_TRUE(tables["BOOST_EFFECTS"][benefit]["max_value"].IsNumber()) << benefit << " has no cap";
        }
    }
}

// Thirty days of grade 3 bought while it is still held run on from its end; bought once it has lapsed, from now.
TEST(SandboxVipTest, TimeBoughtWhileAGradeIsHeldRunsOnFromItsEnd) {
    constexpr std::int64_t ThirtyDaysOfGradeThree = 101000003;
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    // When the grade ends after a purchase, and the clock's readings either side of it.
    struct Purchase {
        DateTime End, Before, After;
    };
    const auto buy = [&] {
        std::optional<Purchase> bought;
        sandbox.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            const DateTime before = host.Now();
            EXPECT_TRUE(Vip::Grant(host, account, ThirtyDaysOfGradeThree, 1));
            bought = Purchase{account.Read<Profile>().Record.Vip.at("3"), before, host.Now()};
        });
        return bought.value();
    };
    const auto thirtyDaysFromNow = [](const Purchase& purchase) {
        return purchase.Before.AddDays(30) <= purchase.End && purchase.End <= purchase.After.AddDays(30);
    };
    const Purchase first = buy();
    EXPECT_TRUE(thirtyDaysFromNow(first));
    sandbox.AdvanceClock(TimeSpan::FromDays(10));
    EXPECT_EQ(buy().End, first.End.AddDays(30));
    sandbox.AdvanceClock(TimeSpan::FromDays(70));
    EXPECT_TRUE(thirtyDaysFromNow(buy()));
}

} // namespace
} // namespace VEXO::Sandbox
