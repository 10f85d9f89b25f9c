import Vexo
import QtQuick.Layouts

// The body of the nations list: the continent above the rows, the letter bar beside them.
Item {
    anchors.fill: parent

    Script { type: "TransferMarketSearchNationsScroll" }

    HStack {
        anchors { top: parent.top; left: parent.left; right: parent.right }
        z: 10
        spacing: Theme.gapSmall

        DropdownFrame {
            id: continentsDropdown
            Layout.fillWidth: true
            icon: "public"
            itemTemplate: CardButton {
                id: row

                padding: Theme.gap
                spacing: Theme.gapSmall
                implicitHeight: 104
                color: row.selected ? Theme.wash(Theme.accent) : "transparent"

                Script { type: "TransferMarketSearchContinentDropdownItem" }

                Label { id: label; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.DemiBold; color: row.selected ? Theme.accent : Theme.text }
                Icon { name: "check"; size: 44; color: Theme.accent; opacity: row.selected ? 1 : 0 }
            }

            Script { type: "TransferMarketSearchContinentDropdownController" }
        }
        PrimaryButton { id: confirmButton; compact: true; key: "$COMMON_CONFIRM"; Layout.alignment: Qt.AlignTop }
    }
    SortersBar { id: signBar; anchors { top: parent.top; bottom: parent.bottom; right: parent.right; topMargin: 136 } }
}
