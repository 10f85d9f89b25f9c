import Vexo
import QtQuick.Layouts

// The inventory: its filter and order over a grid of the items held.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 0
    spacing: Theme.gap

    readonly property Item openButtonText: openButton.label

    Script { type: "InventoryTab" }

    // Above the list, so that its dropdowns open over the rows.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: false
        implicitHeight: filters.implicitHeight
        z: 1

        HStack {
            id: filters
            anchors.fill: parent

            // Beside the multi-open button the two go without their icons, which leaves their choices room to read. The
            // filter's longer names and its count take the larger share of the row; the orders are short words.
            DropdownFrame {
                id: filterDropdown
                Layout.fillWidth: true
                Layout.preferredWidth: 400
                Script { type: "InventoryFilterDropdownController" }
            }
            DropdownFrame {
                id: sortDropdown
                Layout.fillWidth: true
                Layout.preferredWidth: 260
                Script { type: "InventorySortDropdownController" }
            }
            SecondaryButton {
                id: multiOpenToggleButton
                Layout.fillWidth: false
                compact: true
                icon: "library_add_check"
                key: "$M_INVENTORY_MULTI_OPEN"
            }
            SecondaryButton {
                id: mainCancelButton
                Layout.fillWidth: false
                compact: true
                icon: "close"
                key: "$M_INVENTORY_MULTI_OPEN_CANCEL"
                visible: false
            }
        }
    }
    Caption {
        id: multiOpenTip
        Layout.fillWidth: true
        key: "$M_INVENTORY_MULTI_OPEN_TIP"
        wrapMode: Text.Wrap
        visible: false
    }
    GridAdaptiveScroll {
        id: grid
        // Takes what is left of the page, however long the list.
        Layout.preferredHeight: 0
        itemTemplate: Component { InventoryItemScrollItem {} }
        // The first screenful, built with the screen.
        spareRowCount: 15
        visibilityThreshold: 0
        emptyIcon: "inventory_2"
        emptyKey: "$M_INVENTORY_EMPTY"
        emptyDetailKey: "$M_INVENTORY_EMPTY_DESC"
    }
    // The multi-open bar, under the grid so that the last cells scroll clear of it.
    Divider { id: bottomButtonsTopLine; visible: false }
    Item {
        id: multiOpenCounter
        Layout.fillWidth: true
        implicitHeight: multiOpenCounterText.implicitHeight
        visible: false

        Label {
            id: multiOpenCounterText
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            size: Theme.fontSmall
            color: Theme.muted
        }
    }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: secondaryCancelButton; key: "$M_INVENTORY_MULTI_OPEN_CANCEL"; visible: false }
        SecondaryButton { id: selectAllButton; key: "$M_INVENTORY_SELECT_ALL"; visible: false }
        SecondaryButton { id: deselectAllButton; key: "$M_INVENTORY_DESELECT_ALL"; visible: false }
        PrimaryButton { id: openButton; visible: false }
    }
}
