import Vexo
import QtQuick.Layouts

// One item slot of an exchange: what the offer asks for, or the item chosen for it.
Rectangle {
    implicitWidth: 220
    implicitHeight: 280
    radius: Theme.radiusSmall
    color: Theme.raised

    Script {
        type: "PlayerExchangeConsumableItemSlot"
        property string defaultSprite: "icon:inventory_2"
        property color selectedImageColor: Theme.text
        property color notSelectedImageColor: Theme.muted
    }

    VStack {
        anchors { fill: parent; margins: Theme.gapSmall }
        spacing: Theme.gapSmall
        HStack {
            id: slotTitleContainer
            Caption { Layout.fillWidth: true; key: "$M_AGENT_REQUEST_ITEM_CONDITION"; color: Theme.muted }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Picture { id: itemImage; anchors.centerIn: parent; width: 120; height: 120 }
            Label { id: itemCountText; anchors { right: parent.right; bottom: parent.bottom } weight: Font.Bold }
        }
        Caption { id: itemNameText; Layout.fillWidth: true; centered: true; elide: Text.ElideRight }
    }
}
