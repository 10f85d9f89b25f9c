import Vexo
import QtQuick.Layouts

// The store's packs of premium currency, priced by the platform.
DialogFrame {
    titleKey: "$M_CASHSHOP_CHARGE_TITLE"

    Script { type: "CurrencyChargePopup" }

    // As tall as its packs, up to what the screen allows; the empty state has the room of a row.
    ShopProductGrid {
        id: grid
        Layout.fillHeight: true
        Layout.preferredHeight: Math.max(scrollView.contentHeight, itemSize.y)
        // Short enough that every pack, price and all, shows at once.
        itemSize: Qt.point(0, 420)
        emptyIcon: "diamond"
        emptyKey: "$M_CASHSHOP_CHARGE_EMPTY"
        emptyDetailKey: "$M_CASHSHOP_CHARGE_EMPTY_DESC"
    }
}
