#include "sandbox/Endpoints/Crafting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace VEXO::Sandbox::Crafting {
namespace {

/// Whether `count` of `trials` lies within four standard deviations of the share: a fault in the rule moves a share by
/// far more at these counts, and a seed of its own keeps each run's draws the same.
testing::AssertionResult AsOftenAs(int count, int trials, double share) {
    const double expected = trials * share;
    const double bound = 4 * std::sqrt(trials * share * (1 - share));
    if (std::abs(count - expected) <= bound)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << count << " of " << trials << ", where " << expected << " ± " << bound
                                       << " were due";
}

TEST(CraftingTest, ACraftSucceedsAsOftenAsItsChanceAndATenthOfTheSuccessesJumpWhereTheGradeMay) {
    constexpr int Crafts = 20000;
    Random dice(2027);
    for (const double chance : {0.0, 0.04, 0.27, 0.5, 0.83, 1.0}) {
        for (const bool mayJump : {false, true}) {
            SCOPED_TRACE(testing::Message() << "chance " << chance << (mayJump ? ", may jump" : ""));
            int successes = 0;
            int jumps = 0;
            for (int craft = 0; craft < Crafts; ++craft) {
                const Outcome outcome = Draw(dice, chance, mayJump);
                ASSERT_NE(outcome, Outcome::Random);
                successes += outcome != Outcome::Failure;
                jumps += outcome == Outcome::Critical;
            }
            EXPECT_TRUE(AsOftenAs(successes, Crafts, chance));
            EXPECT_TRUE(AsOftenAs(jumps, successes, mayJump ? 0.1 : 0.0));
        }
    }
}

} // namespace
} // namespace VEXO::Sandbox::Crafting
