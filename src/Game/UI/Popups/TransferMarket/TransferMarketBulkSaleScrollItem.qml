import Vexo
import QtQuick.Layouts

// A reserve card of a bulk sale: ticked or not, and what it would ask.
Pressable {
    id: button

    width: parent ? parent.width : 0
    implicitHeight: 160

    Script { type: "TransferMarketBulkSaleScrollItem" }

    Surface {
        radius: Theme.radius
        color: playerChecked.checked ? Theme.raised : Theme.card
        border { width: playerChecked.checked ? Theme.stroke : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapLarge }
            spacing: Theme.gap

            CheckBox { id: playerChecked; enabled: false; animated: false }
            PlayerPortrait { size: 120 }
            VStack {
                Layout.fillWidth: true
                spacing: 6

                PlayerClassNameDisplay { id: classNameDisplay; Layout.fillWidth: true; size: Theme.fontBody; shrinks: true }
                HStack {
                    spacing: Theme.gapSmall

                    Label { id: ovr; weight: Font.Bold; size: Theme.fontSmall }
                    GradeIcon { id: grade; Layout.preferredWidth: 70; Layout.preferredHeight: 40 }
                    PlayerSalaryDisplay { reactToPlayerInformationMode: false; size: 40 }
                }
            }
            CurrencyDisplay { id: sellingPrice; currency: "Bp"; size: Theme.fontSmall; showAll: true }
        }
        Rectangle { id: inactiveOverlay; anchors.fill: parent; radius: parent.radius; color: Theme.wash(Theme.background, 0.45) }
    }
}
