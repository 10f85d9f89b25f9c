import Vexo
import QtQuick.Layouts

HStack {
    Layout.fillWidth: false
    spacing: 6

    Script { type: "PlayerMatchEventsDisplay" }

    Rectangle { id: yellowCard; implicitWidth: 26; implicitHeight: 36; radius: 5; color: Theme.gold; visible: false }
    Rectangle { id: separator; implicitWidth: 2; implicitHeight: 28; color: Theme.line; visible: false }
    Icon { id: injury; name: "local_hospital"; size: 44; color: Theme.danger; visible: false }
}
