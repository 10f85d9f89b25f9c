import Vexo

Item {
    id: display

    // Follows the squad screen's choice of information; elsewhere, switch it off.
    property bool reactToPlayerInformationMode: true
    property int size: 44

    implicitWidth: size
    implicitHeight: size

    Script { type: "PlayerTeamColorIndicator" }

    Rectangle {
        id: content
        anchors.fill: parent
        radius: width / 2
        color: Theme.gold
        visible: false

        Icon { anchors.centerIn: parent; name: "shield"; size: display.size * 0.7; color: Theme.ink }
    }
}
