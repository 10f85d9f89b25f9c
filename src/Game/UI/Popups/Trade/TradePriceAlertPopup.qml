import Vexo
import QtQuick.Layouts

// Asks before valuable players are traded away.
DialogFrame {
    titleKey: "$M_TRADE_PLAYERLIST_PRICE_ERROR_TITLE"

    Script { type: "TradePriceAlertPopup" }

    Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted; centered: true }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        spacing: Theme.gapSmall
        itemTemplate: Component { TradePriceAlertPopupScrollItem {} }
    }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
