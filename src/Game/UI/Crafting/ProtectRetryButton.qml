import Vexo
import QtQuick.Layouts

// The way to a craft's protection or retry items, with the number that may be used.
Pressable {
    id: button

    property int craftType
    property bool fallsBackToProtection: true
    property alias icon: icon.name
    // Set by code.
    property bool active: true

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: reason.visible ? 124 : 92

    Script { type: "ProtectRetryButton" }

    Surface {
        radius: Theme.radius
        color: Theme.card
        border { width: 2; color: button.active ? Theme.accent : Theme.line }

        VStack {
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 4

            HStack {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6
                Icon { id: icon; size: 40; color: button.active ? Theme.gold : Theme.faint }
                Label { id: counter; weight: Font.Bold; color: button.active ? Theme.text : Theme.muted }
            }
            Caption { id: label; Layout.fillWidth: true; centered: true; elide: Text.ElideRight; color: button.active ? Theme.text : Theme.muted }
            Caption { id: reason; Layout.fillWidth: true; centered: true; elide: Text.ElideRight; size: Theme.fontCaption; color: Theme.muted; visible: false }
        }
    }
}
