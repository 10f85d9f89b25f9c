import Vexo

// The inventory: its filter and order over a grid of the items held.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 0
    spacing: Theme.gap

    Script { type: "InventoryTab" }

    // Above the list, so that a row scrolled past its top edge stays out of sight.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: false
        implicitHeight: filters.implicitHeight
        z: 1

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -Theme.gap }
            height: 420
            color: Theme.background
        }
        HStack {
            id: filters
            anchors.fill: parent

            DropdownFrame {
                id: filterDropdown
                Layout.fillWidth: true
                icon: "filter_list"
                Script { type: "InventoryFilterDropdownController" }
            }
            DropdownFrame {
                id: sortDropdown
                Layout.fillWidth: true
                icon: "swap_vert"
                Script { type: "InventorySortDropdownController" }
            }
        }
    }
    GridAdaptiveScroll {
        id: grid
        // Takes what is left of the page, however long the list.
        Layout.preferredHeight: 0
        itemTemplate: Component { InventoryItemScrollItem {} }
        visibilityThreshold: 0
        emptyIcon: "inventory_2"
        emptyKey: "$M_INVENTORY_EMPTY"
        emptyDetailKey: "$M_INVENTORY_EMPTY_DESC"
    }
}
