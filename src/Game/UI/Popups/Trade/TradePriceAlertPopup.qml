import Vexo
import QtQuick.Layouts

// Asks before valuable players are traded away.
DialogFrame {
    titleKey: "$M_TRADE_PLAYERLIST_PRICE_ERROR_TITLE"

    Script { type: "TradePriceAlertPopup" }

    Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted; centered: true }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        // As tall as its rows, as far as the screen allows, so that a row past the foot shows its top.
        Layout.preferredHeight: scroll.scrollView.contentHeight
        Layout.minimumHeight: Math.min(270, Layout.preferredHeight)

        AdaptiveScroll {
            id: scroll
            anchors.fill: parent
            spacing: Theme.gapSmall
            itemTemplate: Component { TradePriceAlertPopupScrollItem {} }
        }
    }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
