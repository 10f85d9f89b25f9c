import Vexo
import QtQuick.Layouts

Item {
    // A finger that slides along the bar drags nothing behind it.
    readonly property int dragAxis: Qt.Vertical
    property Component buttonTemplate: Pressable {
        property alias label: sign

        width: 64
        height: 44

        Script { type: "ButtonWithText" }
        Label { id: sign; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold; color: parent.pressed ? Theme.text : Theme.accent }
    }

    Layout.fillHeight: true
    implicitWidth: 64

    Script { type: "SortersBar" }

    Column { id: buttonsParent; anchors.centerIn: parent; spacing: 10 }
}
