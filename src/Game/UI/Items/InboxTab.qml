import Vexo

// The inbox: its filter and order, the entries, and the button that receives them all.
VStack {
    id: tab

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 0
    spacing: Theme.gap

    Script { type: "InboxTab" }

    // Above the list, so that its dropdowns open over the rows.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: false
        implicitHeight: filters.implicitHeight
        z: 1

        HStack {
            id: filters
            anchors.fill: parent

            DropdownFrame {
                id: filterDropdown
                Layout.fillWidth: true
                icon: "filter_list"
                Script { type: "InboxFilterDropdownController" }
            }
            DropdownFrame {
                id: sortDropdown
                Layout.fillWidth: true
                icon: "swap_vert"
                Script { type: "InboxSortDropdownController" }
            }
        }
    }
    AdaptiveScroll {
        id: list
        // Takes what is left of the page, however long the list.
        Layout.preferredHeight: 0
        itemTemplate: Component { InboxItemScrollItem {} }
        // The first screenful, built with the screen.
        spareRowCount: 10
        emptyIcon: "inbox"
        emptyKey: "$M_INBOX_EMPTY"
        emptyDetailKey: "$M_INBOX_EMPTY_DESC"
    }
    PrimaryButton { id: claimAllButton; key: "$M_INBOX_BUTTON_ALLRECEIVE"; Layout.fillWidth: true; visible: false; z: 1 }
}
