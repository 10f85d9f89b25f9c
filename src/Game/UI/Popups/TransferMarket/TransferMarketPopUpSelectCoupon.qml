import Vexo
import QtQuick.Layouts

// The coupons that may lower one sale's fee, the best first.
SheetFrame {
    titleKey: "$M_TRANSFER_FEE_COUPON_SELECT_TITLE"
    Script { type: "TransferMarketSelectCouponHalfPopup" }

    AdaptiveScroll {
        id: couponsScroll
        // As tall as its coupons, up to what the screen allows; the note that there are none has room of its own.
        Layout.preferredHeight: empty ? 400 : scrollView.contentHeight
        emptyKey: "$M_TRANSFER_FEE_COUPON_NONE"
        itemTemplate: Component { TransferMarketSelectCouponScrollItem {} }
    }
}
