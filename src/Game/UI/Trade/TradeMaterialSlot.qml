import Vexo
import QtQuick.Layouts

// A chosen card of the trade, or room for one.
Pressable {
    id: slot

    // Set by code.
    property bool filled

    Layout.fillWidth: true
    implicitHeight: 190

    Script { type: "TradeMaterialSlot" }

    Surface {
        radius: Theme.radius
        color: slot.filled ? Theme.raised : Theme.card
        border { width: slot.filled ? 3 : 2; color: slot.filled ? Theme.gold : Theme.line }

        VStack {
            anchors.centerIn: parent
            spacing: 2
            visible: slot.filled

            PlayerOvrDisplay { Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            PlayerPreferredPositionDisplay { Layout.alignment: Qt.AlignHCenter }
            PlayerNameDisplay { Layout.alignment: Qt.AlignHCenter; Layout.maximumWidth: slot.width - 12; size: Theme.fontCaption; elide: Text.ElideRight }
        }
        Icon { anchors.centerIn: parent; name: "add"; size: 64; color: Theme.faint; visible: !slot.filled }
    }
}
