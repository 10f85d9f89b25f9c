import Vexo
import QtQuick.Layouts

// A protection or retry item of the list: its picture, name and what is left of it, and when chosen the button that
// applies it.
Pressable {
    id: row

    // Set by code: 0 select, 1 cancel, 2 change.
    property int buttonType

    Layout.fillWidth: true
    implicitHeight: 148

    Script {
        type: "ProtectionRetryItem"
        property Item selectionButton: row
        property color activeSlotBgColor: Theme.raised
        property color inactiveSlotBgColor: Theme.card
        property color activeSlotTextColor: Theme.text
        property color inactiveSlotTextColor: Theme.muted
        property color activeProceedButtonColor: Theme.accent
        property color activeCancelButtonColor: Theme.raised
        property color inactiveButtonColor: Theme.line
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        border { width: 2; color: row.buttonType === 1 ? Theme.accent : Theme.line }
    }
    HStack {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        ItemView { id: itemView }
        VStack {
            Layout.fillWidth: true
            spacing: 4
            Label { id: nameLabel; Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
            HStack {
                spacing: 6
                Icon { id: applyIconLabel; name: "check_circle"; size: 28; color: Theme.accent; visible: false }
                Caption { id: timesLeftLabel; color: Theme.accent }
            }
        }
        HStack {
            id: validityContainer
            spacing: 4
            Icon { name: "schedule"; size: 28; color: Theme.muted; visible: expireLabel.visible }
            Caption { id: expireLabel; color: Theme.muted }
        }
        Item {
            id: buttonContainer
            implicitWidth: 200
            implicitHeight: 80
            visible: false

            Pressable {
                id: protectButton
                property color color: Theme.accent
                anchors.fill: parent
                Surface {
                    radius: Theme.radius
                    color: protectButton.color
                    opacity: protectButton.enabled ? 1 : 0.5
                    Label {
                        id: protectButtonText
                        anchors.centerIn: parent
                        weight: Font.Bold
                        color: row.buttonType === 1 ? Theme.text : Theme.ink
                    }
                }
            }
        }
        InfoButton { id: hintButton; glyph.size: 36; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    }
    Rectangle { id: disableBg; anchors.fill: parent; radius: Theme.radius; color: Theme.background; opacity: 0.6; visible: false }
}
