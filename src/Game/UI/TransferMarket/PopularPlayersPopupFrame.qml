import Vexo
import QtQuick.Layouts

// The look of a popular list's popup: the card picked for a comparison, if any, above the rows. The popup's script
// says which list.
DialogFrame {
    default property alias lists: lists.rows
    property alias focusedItem: focusedItem
    property alias focusedSummary: focusedSummary
    property alias resetFocusButton: resetFocusButton

    tall: true
    spacing: Theme.gap

    Card {
        id: focusedItem
        padding: Theme.gap
        color: Theme.raised
        visible: false

        Caption { key: "$M_TRANSFER_MARKET_COMPARE_PICK"; color: Theme.muted }
        HStack {
            PlayerSummary { id: focusedSummary; showsSalary: false }
            CloseButton { id: resetFocusButton }
        }
    }
    ScrollColumn {
        id: lists
        Layout.fillHeight: true
        spacing: Theme.gap
    }
}
