import Vexo

// The coupons that may lower one sale's fee, the best first.
SheetFrame {
    titleKey: "$M_TRANSFER_FEE_COUPON_SELECT_TITLE"
    tall: true
    Script { type: "TransferMarketSelectCouponHalfPopup" }

    AdaptiveScroll {
        id: couponsScroll
        emptyKey: "$M_TRANSFER_FEE_COUPON_NONE"
        itemTemplate: Component { TransferMarketSelectCouponScrollItem {} }
    }
}
