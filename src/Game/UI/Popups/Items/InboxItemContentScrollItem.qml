import Vexo
import QtQuick.Layouts

// One item of an inbox entry that holds several.
Item {
    property alias image: image
    property alias nameLabel: nameLabel
    property alias countLabel: countLabel

    implicitHeight: 112
    Script { type: "InboxItemContentScrollItem" }

    HStack {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 96
            Layout.fillHeight: true
            radius: Theme.radiusSmall
            color: Theme.raised
            Picture { id: image; anchors { fill: parent; margins: 8 } }
        }
        Label { id: nameLabel; Layout.fillWidth: true; elide: Text.ElideRight }
        Label { id: countLabel; weight: Font.Bold; color: Theme.gold }
    }
}
