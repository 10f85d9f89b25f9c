import Vexo
import QtQuick.Layouts

// Types a price: the three leading digits in the field, the lower ones fixed beside it.
DialogFrame {
    titleKey: "$M_TRANSFERMARKET_PRICE_INPUT_TITLE"
    Script { type: "TransferMarketPriceInputDisplay"; property int characterLimit: 26 }

    Card {
        padding: Theme.gap

        HStack {
            spacing: 0

            CurrencyIcon { currency: "Bp"; size: Theme.fontTitle }
            Spacer { Layout.preferredWidth: Theme.gapSmall; Layout.fillWidth: false }
            // As wide as its digits, so that the fixed ones follow them.
            TextField {
                id: priceInput
                hasFrame: false
                Layout.fillWidth: false
                Layout.preferredWidth: Math.max(96, editor.contentWidth + 2 * Theme.gapLarge)
            }
            Label { id: unitDisplay; Layout.leftMargin: -Theme.gapLarge; size: Theme.fontBody; weight: Font.Medium; color: Theme.muted }
            Spacer {}
        }
    }
    Label {
        id: warning
        Layout.fillWidth: true
        key: "$M_TRANSFERMARKET_PRICE_INPUT_OUT_OF_RANGE"
        color: Theme.danger
        centered: true
        visible: false
    }
    Sequence {
        id: warningFlashingAnimation
        Step { target: warning; property: "opacity"; from: 1; to: 0.2; duration: 120 }
        Step { target: warning; property: "opacity"; from: 0.2; to: 1; at: 120; duration: 120 }
        Step { target: warning; property: "opacity"; from: 1; to: 0.2; at: 240; duration: 120 }
        Step { target: warning; property: "opacity"; from: 0.2; to: 1; at: 360; duration: 120 }
    }
}
