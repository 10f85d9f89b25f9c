import Vexo
import QtQuick.Layouts

Pressable {
    id: tile

    property alias key: label.key
    property alias label: label
    // Shown until a picture is set.
    property alias icon: placeholder.name
    property alias emblem: emblemContainer.data
    property bool selected

    Layout.fillWidth: true
    implicitWidth: 280
    implicitHeight: 264
    // A choice that waits on another, as a club on its league, shows that it cannot be made yet.
    opacity: interactable ? 1 : Theme.disabledOpacity

    Script { type: "BigFilterButton" }

    Surface {
        color: tile.selected ? Theme.wash(Theme.accent, 0.1) : Theme.raised
        border { width: tile.selected ? Theme.stroke : 0; color: Theme.accent }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.padding
            width: 136
            height: 120

            Icon { id: placeholder; anchors.centerIn: parent; size: 96; name: "filter_alt"; color: Theme.muted; visible: picture.visible && picture.isEmpty }
            Picture { id: picture; anchors.fill: parent }
            Item { id: emblemContainer; anchors.fill: parent; visible: false }
        }
        Label {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: Theme.gapLarge }
            centered: true
            size: Theme.fontSmall
            weight: Font.Bold
            color: tile.selected ? Theme.accent : Theme.text
        }
    }
    Pressable {
        id: checkBoxButton
        anchors { top: parent.top; right: parent.right }
        width: 88
        height: 88
        visible: tile.selected && interactable

        IconTile { anchors.centerIn: parent; size: 48; name: "check"; icon.size: 40; color: Theme.accent; tint: Theme.ink }
    }
}
