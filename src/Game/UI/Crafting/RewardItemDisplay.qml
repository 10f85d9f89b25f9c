import Vexo
import QtQuick.Layouts

// The item that a protection item brings: its picture with the amount on it, its name and amount.
HStack {
    Layout.fillWidth: true
    spacing: Theme.gap

    Script { type: "RewardItemDisplay" }

    Item {
        implicitWidth: 96
        implicitHeight: 96
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised }
        Picture { id: image; anchors.fill: parent; anchors.margins: 6 }
        Label {
            id: amountInIcon
            anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
            size: Theme.fontCaption
            weight: Font.Bold
        }
    }
    VStack {
        Layout.fillWidth: true
        spacing: 2
        Label { id: name; Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
        Caption { id: amount; color: Theme.muted }
    }
}
