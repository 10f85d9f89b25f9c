import Vexo
import QtQuick.Layouts

// The store's packs of premium currency, priced by the platform.
DialogFrame {
    titleKey: "$M_CASHSHOP_CHARGE_TITLE"
    tall: true

    Script { type: "CurrencyChargePopup" }

    GridAdaptiveScroll {
        id: grid
        Layout.fillHeight: true
        itemsPerGroup: 2
        // Short enough that every pack, price and all, shows at once.
        itemSize: Qt.point(0, 420)
        itemTemplate: Component { ShopDefaultScrollItem {} }
        visibilityThreshold: 0
        emptyIcon: "diamond"
        emptyKey: "$M_CASHSHOP_CHARGE_EMPTY"
        emptyDetailKey: "$M_CASHSHOP_CHARGE_EMPTY_DESC"
    }
}
