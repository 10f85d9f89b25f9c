import Vexo

// An item's small icon and its count.
Item {
    implicitWidth: 96
    implicitHeight: 96

    Script { type: "ItemView" }

    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised }
    Picture { id: iconImage; anchors.fill: parent; anchors.margins: 6 }
    Label {
        id: countText
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        size: Theme.fontCaption
        weight: Font.Bold
    }
}
