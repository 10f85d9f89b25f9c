/*
 * Pins how a coupon failure reason yields its code: the text after the last underscore must be a
 * whole number that fits an int, otherwise there is none.
 */
#include "Game/Handlers/Coupon/CouponHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

TEST(CouponHandler, ReadsTheCodeAfterTheLastUnderscoreOfAReason) {
    // In COUPON_1003_X the last part is X, so the 1003 before it is ignored.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"COUPON_NOT_FOUND_1003", 1003},
        {"A_B_-7", -7},
        {"COUPON_EXPIRED_", std::nullopt},
        {"COUPON_EXPIRED_ABC", std::nullopt},
        {"COUPON_1003_X", std::nullopt},
        {"NOUNDERSCORE", std::nullopt},
        {"", std::nullopt},
        {"TOO_BIG_99999999999", std::nullopt},
    };
    for (const auto& [reason, code] : cases)
        EXPECT_EQ(CouponHandler::ErrorCodeOf(reason), code) << reason;
}

} // namespace
} // namespace VEXO::Game
