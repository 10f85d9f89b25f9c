import Vexo

DialogFrame {
    titleKey: "$M_OPTION_COUPON_RESULT_TITLE"

    Script { type: "CouponResultPopup"; property Component itemTemplate: CouponResultScrollItem {} }

    Paragraph { key: "$M_OPTION_COUPON_RESULT_DESC"; color: Theme.muted }
    LoadingState { id: emptyState; Layout.fillHeight: false; implicitHeight: 160 }
    ScrollColumn { id: list; Layout.preferredHeight: 480 }
    HStack {
        SecondaryButton { id: inboxButton; key: "$M_OPTION_COUPON_RESULT_INBOX"; icon: "inbox"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
