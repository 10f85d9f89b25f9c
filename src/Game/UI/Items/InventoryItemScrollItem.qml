import Vexo
import QtQuick.Layouts

// A cell of the inventory: the item's art with its count, its name and how long it lasts.
Pressable {
    id: cell

    property alias image: image
    property alias itemName: itemName
    property alias quantity: quantity
    property alias expiry: expiry

    // Set by code.
    property bool isNew
    property bool showsCount: true
    // Multi-open mode: the cell can be ticked, is ticked, or is dimmed as the cap is reached.
    property bool checkable
    property bool ticked
    property bool dimmed

    implicitHeight: 330
    Script { type: "InventoryItemScrollItem" }

    // Flat, so that a press does not scale it beyond the list's clip.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        border { width: cell.ticked ? 6 : 0; color: Theme.accent }

        VStack {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: 6

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radiusSmall
                color: Theme.raised

                Picture { id: image; anchors { fill: parent; margins: Theme.gapSmall } }
                Badge { x: 10; y: 10; key: "$M_CRESTS_NEW"; color: Theme.danger; visible: cell.isNew }
                Rectangle {
                    id: checkbox
                    objectName: "checkbox"
                    anchors { right: parent.right; top: parent.top; margins: 10 }
                    width: 52
                    height: 52
                    radius: 26
                    visible: cell.checkable
                    color: cell.ticked ? Theme.accent : Theme.scrim
                    border { width: cell.ticked ? 0 : Theme.stroke; color: Theme.faint }

                    Icon { anchors.centerIn: parent; name: "check"; size: 40; color: Theme.ink; visible: cell.ticked }
                }
                Badge {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                    implicitWidth: quantity.implicitWidth + 24
                    color: Theme.scrim
                    visible: cell.showsCount

                    Label { id: quantity; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold }
                }
            }
            // Two lines kept for every name, so that the pictures of a row stay the same size.
            Label {
                id: itemName
                Layout.fillWidth: true
                Layout.preferredHeight: Math.ceil(fontMetrics.height * 2)
                size: Theme.fontSmall
                weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                verticalAlignment: Text.AlignTop
                elide: Text.ElideRight

                FontMetrics { id: fontMetrics; font: itemName.font }
            }
            Caption { id: expiry; Layout.fillWidth: true; size: Theme.fontCaption }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.scrim
            visible: cell.dimmed
        }
    }
}
