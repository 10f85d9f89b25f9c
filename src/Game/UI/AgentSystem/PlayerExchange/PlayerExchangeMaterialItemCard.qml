import Vexo

CardButton {
    id: card

    // Set by code.
    property bool colourful: false
    property bool filled: false

    implicitHeight: 300
    padding: Theme.gapSmall
    selected: filled

    Script { type: "PlayerExchangeMaterialItemCard" }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture {
            id: itemImage
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            width: 120
            height: 120
            opacity: card.filled || card.colourful ? 1 : 0.4
        }
        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            visible: !itemImage.visible
            name: "inventory_2"
            size: 120
            color: Theme.faint
        }
        VStack {
            id: conditionContainer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 2
            Caption { id: headerText; Layout.fillWidth: true; centered: true; color: Theme.muted }
            Label { id: nameText; Layout.fillWidth: true; centered: true; size: Theme.fontCaption; elide: Text.ElideRight }
            Label { id: countText; Layout.fillWidth: true; centered: true; weight: Font.Bold; color: card.colourful ? Theme.accent : Theme.danger }
        }
        IconButton {
            id: removeButton
            anchors { right: parent.right; top: parent.top }
            icon: "close"
            color: Theme.danger
            tint: Theme.ink
        }
    }
}
