import Vexo

// The inbox: its filter and order, the entries, and the button that receives them all.
VStack {
    id: tab

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Script { type: "InboxTab" }

    HStack {
        Layout.fillHeight: false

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
    AdaptiveScroll {
        id: list
        itemTemplate: Component { InboxItemScrollItem {} }
        emptyIcon: "inbox"
        emptyKey: "$M_INBOX_EMPTY"
        emptyDetailKey: "$M_INBOX_EMPTY_DESC"
    }
    PrimaryButton { id: claimAllButton; key: "$M_INBOX_BUTTON_ALLRECEIVE"; Layout.fillWidth: true; visible: false }
}
