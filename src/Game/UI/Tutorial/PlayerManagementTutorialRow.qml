import Vexo
import QtQuick.Layouts

// A row of the guide's imitation of the player list: the sample card of that spid, which has no price.
Item {
    property int playerSpid

    Layout.fillWidth: true
    implicitHeight: 184

    Script { type: "PlayerManagementTutorialData" }

    PlayerManagementScrollItem { id: row; anchors.fill: parent; showsValue: false }
}
