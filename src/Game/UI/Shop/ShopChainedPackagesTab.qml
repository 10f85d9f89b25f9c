import Vexo
import QtQuick.Layouts

// The chains, each a row with its current step and its strip of steps.
ShopTabFrame {
    Script { type: "ShopChainPackagesTab" }

    GridAdaptiveScroll {
        id: grid
        Layout.preferredHeight: 0
        itemsPerGroup: 1
        itemTemplate: Component { ShopChainItem {} }
        visibilityThreshold: 0
        emptyIcon: "route"
        emptyKey: "$M_CASHSHOP_EMPTY"
        emptyDetailKey: "$M_CASHSHOP_EMPTY_DESC"
    }
}
