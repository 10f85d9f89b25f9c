#pragma once

#include "sandbox/Server/Call.h"

/// Trade coupons: items that lower the fee of collecting a sale, for the cards that their constraints admit.
namespace VEXO::Sandbox::FeeCoupons {

/// What the coupon item with this code takes off a fee; 0 when the code is no coupon or the card is not admitted.
std::int64_t DiscountOf(std::int64_t itemCode, std::int64_t spid, std::int64_t grade, std::int64_t fee);
/// Uses one of the account's coupons on a fee and answers its discount. Refuses an expired coupon with
/// `ITEM_IS_EXPIRED`, and one that is missing or does not admit the card.
std::int64_t Redeem(Call& call, const std::string& itemId, std::int64_t spid, std::int64_t grade, std::int64_t fee);

} // namespace VEXO::Sandbox::FeeCoupons
