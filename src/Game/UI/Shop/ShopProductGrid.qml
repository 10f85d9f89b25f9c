import Vexo
import QtQuick.Layouts

// The grid of a shop tab's products.
GridAdaptiveScroll {
    Layout.preferredHeight: 0
    itemsPerGroup: 2
    itemTemplate: Component { ShopDefaultScrollItem {} }
    visibilityThreshold: 0
    emptyIcon: "storefront"
    emptyKey: "$M_CASHSHOP_EMPTY"
    emptyDetailKey: "$M_CASHSHOP_EMPTY_DESC"
}
