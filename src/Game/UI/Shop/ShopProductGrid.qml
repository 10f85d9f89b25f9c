import Vexo
import QtQuick.Layouts

// The grid of a shop tab's products.
GridAdaptiveScroll {
    id: grid

    // Whether some product of the tab has limits: only then do its cells keep room for their lines.
    property bool reservesLimits: true

    Layout.preferredHeight: 0
    itemsPerGroup: 2
    itemTemplate: Component { ShopDefaultScrollItem { reservesLimits: grid.reservesLimits } }
    visibilityThreshold: 0
    emptyIcon: "storefront"
    emptyKey: "$M_CASHSHOP_EMPTY"
    emptyDetailKey: "$M_CASHSHOP_EMPTY_DESC"
}
