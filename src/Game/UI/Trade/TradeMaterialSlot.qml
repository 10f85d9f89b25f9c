import Vexo
import QtQuick.Layouts

// A chosen card of the trade, or room for one.
Pressable {
    id: slot

    // Set by code.
    property bool filled

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    // A card's own shape, so that its portrait and rating are drawn whole.
    implicitHeight: width * 668 / 480

    Script { type: "TradeMaterialSlot" }

    Surface {
        radius: Theme.radius
        color: Theme.card
        border { width: 2; color: Theme.line }
        visible: !slot.filled

        Icon { anchors.centerIn: parent; name: "add"; size: 64; color: Theme.faint }
    }
    PlayerCardContainer { id: playerCard; anchors.fill: parent; visible: slot.filled }
}
