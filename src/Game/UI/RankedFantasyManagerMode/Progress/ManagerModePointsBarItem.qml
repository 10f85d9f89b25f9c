import Vexo
import QtQuick.Layouts

Rectangle {
    property string status

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: 6
    color: status === "earned" ? Theme.accent : Theme.wash(Theme.text, status === "current" ? 0.55 : 0.14)

    Script { type: "ManagerModePointsBarItem" }
}
