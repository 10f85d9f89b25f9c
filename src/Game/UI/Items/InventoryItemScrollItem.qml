import Vexo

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

    implicitHeight: 330
    Script { type: "InventoryItemScrollItem" }

    // Flat, so that a press does not scale it beyond the list's clip.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card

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
                Badge {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                    implicitWidth: quantity.implicitWidth + 24
                    color: Theme.scrim
                    visible: cell.showsCount

                    Label { id: quantity; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold }
                }
            }
            Label {
                id: itemName
                Layout.fillWidth: true
                size: Theme.fontSmall
                weight: Font.Bold
                elide: Text.ElideRight
            }
            Caption { id: expiry; Layout.fillWidth: true; size: Theme.fontCaption }
        }
    }
}
