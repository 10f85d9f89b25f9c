import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_OPTION_COUPON_RESULT_TITLE"

    Script {
        type: "CouponResultPopup"
        property Component itemTemplate: CouponResultScrollItem {}
        property real itemSize: 168
    }

    Paragraph { key: "$M_OPTION_COUPON_RESULT_DESC"; color: Theme.muted }
    LoadingState { id: emptyState; Layout.fillHeight: false; implicitHeight: 160 }
    Item {
        id: resultList

        Layout.fillWidth: true
        // As tall as the rows, from one up to almost three; a longer list scrolls.
        Layout.preferredHeight: Math.min(480, Math.max(scroll.scrollView.contentHeight, 168))

        AdaptiveScroll { id: scroll; anchors.fill: parent }
        Item { id: itemsParent; visible: false }
    }
    HStack {
        SecondaryButton { id: inboxButton; key: "$M_OPTION_COUPON_RESULT_INBOX"; icon: "inbox"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
