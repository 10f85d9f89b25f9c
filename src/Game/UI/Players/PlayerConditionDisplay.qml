import Vexo

Item {
    id: display

    // Follows the squad screen's choice of information; elsewhere, switch it off.
    property bool reactToPlayerInformationMode: true
    property int size: 44
    // Set by code: from 1, poor, to 5; 6 is held at its best.
    property int condition: 3

    implicitWidth: size
    implicitHeight: size

    Script { type: "PlayerConditionDisplay" }

    Rectangle {
        id: content

        readonly property color tint: display.condition < 3 ? Theme.danger : Theme.accent
        readonly property bool fixed: display.condition === 6

        anchors.fill: parent
        radius: width / 2
        color: fixed ? tint : Theme.background
        rotation: Math.max(5 - display.condition, 0) * 45
        visible: false

        Icon { anchors.centerIn: parent; name: "arrow_upward"; size: display.size * 0.8; color: content.fixed ? Theme.ink : content.tint }
    }
}
