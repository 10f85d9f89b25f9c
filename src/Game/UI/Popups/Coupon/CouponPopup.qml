import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_OPTION_COUPON_TITLE"

    Script { type: "CouponPopup" }

    Paragraph { key: "$M_OPTION_COUPON_DESC"; color: Theme.muted }
    TextField { id: couponInput; key: "$M_OPTION_COUPON_PLACEHOLDER"; icon: "confirmation_number" }
    Paragraph { id: errorMessage; color: Theme.danger; size: Theme.fontSmall; visible: false }
    PrimaryButton { id: confirmButton; key: "$M_OPTION_COUPON_REDEEM"; Layout.fillWidth: true }
}
