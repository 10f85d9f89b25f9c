import Vexo
import QtQuick.Layouts

ShopTabFrame {
    Script { type: "CurrencyTab" }

    LinkButton {
        id: salesReturnButton
        Layout.alignment: Qt.AlignRight
        key: "$M_CASHSHOP_SALES_RETURN_BUTTON"
        icon: "gavel"
        visible: false
    }
    ShopProductGrid { id: grid }
}
