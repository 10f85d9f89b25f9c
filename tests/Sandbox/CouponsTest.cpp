/*
 * Redeems coupons through the sandbox's HTTP-style endpoint and checks each answer against the
 * number of entries waiting in the account's inbox.
 */
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>

namespace VEXO::Sandbox {
namespace {

// A coupon gives its goods once to each account; whatever is refused gives nothing.
TEST(CouponsTest, EachAccountRedeemsACouponOnce) {
    TestSandbox sandbox;
    const TestUser first = sandbox.SeedAccount("1001");
    const TestUser second = sandbox.SeedAccount("1002");
    // The count leaves the callback through the captured local, so each call reads the inbox
    // afresh.
    const auto waiting = [&](const TestUser& user) {
        std::size_t entries = 0;
        sandbox.Edit(user.Id, [&](Account& account) { entries = Items::WaitingInInbox(account); });
        return entries;
    };
    const auto redeem = [&](const TestUser& user, const char* pin) {
        return sandbox.Ask("PUT /m/coupon/use", user, {{"pin", pin}});
    };

    const std::size_t before = waiting(first);
    // An accepted coupon answers without a "code"; the assertion stops the test here because the
    // repeat below needs this first use.
    ASSERT_TRUE(redeem(first, "KICKOFF-2027")["code"].IsMissing());
    const std::size_t after = waiting(first);
    EXPECT_GT(after, before);
    struct Case {
        const char* Pin;
        const char* Reason;
    };
    for (const auto& [pin, reason] :
         {Case{"KICKOFF-2027", "COUPON_ALREADY_USED_1002"}, Case{"SUMMER-2026", "COUPON_EXPIRED_1003"},
          Case{"NO-SUCH-CODE", "COUPON_NOT_FOUND_1001"}}) {
        EXPECT_EQ(redeem(first, pin)["reason"], Json(reason)) << pin;
        // Compared with the count after the first use, so a refusal that still delivered goods
        // fails.
        EXPECT_EQ(waiting(first), after) << pin;
    }
    // Runs after the first account's use, so a coupon spent globally would fail here.
    EXPECT_TRUE(redeem(second, "KICKOFF-2027")["code"].IsMissing()) << "another account's coupon";
}

} // namespace
} // namespace VEXO::Sandbox
