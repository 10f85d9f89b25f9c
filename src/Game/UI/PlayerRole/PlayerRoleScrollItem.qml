import Vexo
import QtQuick.Layouts

// One role of the squad and its holder; a tap lets the user pick another.
Item {
    id: row

    // Room for the name and three lines of attributes, within the margins: the screen's `rowSize`.
    implicitHeight: 268

    Script {
        type: "PlayerRoleScrollItem"
        property list<Item> parameterLabels: [first.label, second.label, third.label]
        property list<Item> parameterValues: [first.value, second.value, third.value]
    }

    Item {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: rowButton.pressed ? Theme.raised : Theme.card }
        Pressable { id: rowButton; anchors.fill: parent }
        RowLayout {
            id: content
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            VStack {
                Layout.fillWidth: false
                Layout.preferredWidth: 196
                spacing: Theme.gapSmall

                Rectangle {
                    implicitWidth: 80
                    implicitHeight: 80
                    radius: 40
                    color: Theme.wash(Theme.accent, 0.14)

                    Picture { id: roleIcon; anchors.centerIn: parent; width: 48; height: 48; color: Theme.accent }
                }
                Label { id: roleText; Layout.fillWidth: true; size: Theme.fontCaption; weight: Font.Bold; wrapMode: Text.WordWrap; maximumLineCount: 2 }
            }
            PlayerPortrait { size: 140 }
            VStack {
                spacing: 6

                HStack {
                    spacing: Theme.gapSmall

                    PlayerClassNameDisplay { id: nameDisplay; size: Theme.fontBody; shrinks: true }
                    PlayerFootDisplay { bottomPadding: 0; scale: 0.7 }
                }
                VStack {
                    id: normalPanel
                    spacing: 2

                    PlayerRoleParameter { id: first }
                    PlayerRoleParameter { id: second }
                    PlayerRoleParameter { id: third }
                }
                CaptainRoleContainer { id: captainContainer; visible: false }
                Spacer {}
            }
            Icon { name: "chevron_right"; color: Theme.muted; size: 48 }
        }
        Rectangle {
            id: inactiveOverlay
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.wash(Theme.background, 0.62)
            visible: false
        }
    }
}
