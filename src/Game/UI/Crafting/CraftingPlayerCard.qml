import Vexo
import QtQuick.Layouts

// The target's card, or room for one. A tap on it chooses the target.
Pressable {
    implicitWidth: 300
    implicitHeight: 418

    Script { type: "CraftingPlayerCard" }

    Surface {
        id: emptyContainer
        radius: Theme.radiusLarge
        color: Theme.card
        border { width: 2; color: Theme.line }

        VStack {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapSmall
            spacing: Theme.gapSmall
            Icon { name: "add"; size: 96; color: Theme.faint; Layout.alignment: Qt.AlignHCenter }
            Caption { id: emptyCaption; key: "$M_PLAYERCRAFT_SELECT_TARGET"; color: Theme.muted; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap }
        }
    }
    Item {
        id: playerCardContainer
        anchors.fill: parent
        visible: false
        PlayerCardContainer { id: playerCard; anchors.fill: parent }
    }
}
