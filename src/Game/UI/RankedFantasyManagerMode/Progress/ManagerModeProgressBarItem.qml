import Vexo
import QtQuick.Layouts

Rectangle {
    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Math.min(width, height) / 4
    color: Theme.wash(Theme.text, 0.1)

    Script {
        type: "ManagerModeProgressBarItem"
        property var tileColors: [Theme.accent, Theme.danger, Theme.muted, Theme.wash(Theme.text, 0.1)]
        property var textColors: [Theme.ink, Theme.ink, Theme.ink]
    }

    Label {
        id: resultLabel
        anchors.centerIn: parent
        size: parent.width < 56 ? Theme.fontCaption : Theme.fontSmall
        weight: Font.Bold
    }
}
