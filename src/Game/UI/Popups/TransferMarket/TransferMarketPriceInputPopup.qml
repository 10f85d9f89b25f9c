import Vexo
import QtQuick.Layouts

// Types a price: the three leading digits in the field, the lower ones fixed beside it.
DialogFrame {
    titleKey: "$M_TRANSFERMARKET_PRICE_INPUT_TITLE"
    Script {
        type: "TransferMarketPriceInputDisplay"
        property int characterLimit: 26
        property Item priceInput: priceField.input
        property Item unitDisplay: priceField.unit
    }

    PriceDigitsField { id: priceField }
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
