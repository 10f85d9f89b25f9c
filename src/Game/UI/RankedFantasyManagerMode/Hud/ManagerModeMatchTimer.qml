import Vexo
import QtQuick.Layouts

Rectangle {
    width: row.implicitWidth + 2 * Theme.gap
    height: 56
    radius: height / 2
    color: Theme.raised

    Script { type: "ManagerModeMatchTimer" }

    HStack {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Rectangle { implicitWidth: 16; implicitHeight: 16; radius: 8; color: Theme.danger }
        Label { id: matchTime; Layout.minimumWidth: 108; centered: true; size: Theme.fontSmall; weight: Font.Bold; text: "00:00" }
        Label { id: extraMinutes; size: Theme.fontCaption; weight: Font.Bold; color: Theme.gold; visible: false }
    }
}
