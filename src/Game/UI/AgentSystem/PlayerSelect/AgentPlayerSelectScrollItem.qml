import Vexo
import QtQuick.Layouts

// One card of a player-select list: the card, its value, its lock, and the release button of the slot's own card.
Pressable {
    id: row

    width: parent ? parent.width : 0
    implicitHeight: 170

    Script { type: "AgentPlayerSelectScrollItem"; property Item lockButtonIcon: lockButton.glyph }

    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: row.pressed ? Theme.raised : Theme.card
    }
    RowLayout {
        anchors { fill: parent; bottomMargin: Theme.gapSmall; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        PlayerSummary { Layout.fillWidth: true }
        // The slot's own card offers its release button in this place instead.
        VStack {
            Layout.fillWidth: false
            spacing: 4
            visible: !unregisteredButton.visible

            PlayerValueDisplay { Layout.alignment: Qt.AlignRight; showAll: true }
            Caption { key: "$M_PLAYERLIST_VALUE_CAPTION"; Layout.alignment: Qt.AlignRight }
        }
        LockButton { id: lockButton; visible: false }
    }
    Rectangle {
        id: inactiveOverlay

        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: Theme.wash(Theme.background, 0.62)
        visible: false
    }
    SecondaryButton {
        id: unregisteredButton

        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        key: "$M_AGENT_PLAYERPOPUP_RELEASE"
        compact: true
        visible: false
    }
}
