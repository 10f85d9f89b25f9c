#pragma once

namespace VEXO::Game {

struct CouponPopupConfig {
    static constexpr const char* PopupName = "CouponPopup";
};

/// Lists what the last redeemed coupon gave.
struct CouponResultPopupConfig {
    static constexpr const char* PopupName = "CouponResultPopup";
};

} // namespace VEXO::Game
