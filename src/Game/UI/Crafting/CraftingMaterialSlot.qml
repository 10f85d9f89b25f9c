import Vexo
import QtQuick.Layouts

// A material of the craft, or room for one.
Pressable {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 176

    Script { type: "CraftingMaterialSlot" }

    Surface {
        radius: Theme.radius
        color: Theme.raised
        border { width: 2; color: Theme.line }

        Icon { id: plusIndicator; anchors.centerIn: parent; name: "add"; size: 64; color: Theme.accent; visible: false }
    }
    PlayerCardContainer { id: playerCard; anchors.fill: parent; anchors.margins: 4; visible: false }
}
