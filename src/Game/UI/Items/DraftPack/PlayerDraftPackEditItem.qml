import Vexo

// A card of a draft pack's list; opened out, it shows more of the player.
Item {
    id: row

    property bool designated
    property bool selected

    implicitHeight: 160

    Script { type: "PlayerDraftPackEditItem" }

    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: row.selected ? Theme.raised : Theme.card
        border { color: row.designated ? Theme.gold : Theme.accent; width: row.designated || row.selected ? Theme.stroke : 0 }
    }
    Pressable { id: button; anchors.fill: parent }
    HStack {
        anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }

        Icon { name: row.designated ? "check_circle" : "radio_button_unchecked"; color: row.designated ? Theme.gold : Theme.muted; size: 48 }
        HStack {
            id: playerDataSynchronizer
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            clip: true

            PlayerSummary { showsSalary: row.selected; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PlayerValueDisplay {}
        }
        IconButton { id: infoButton; icon: "info"; tint: Theme.muted }
        IconButton { id: nominateButton; icon: "person_add"; color: Theme.accent; tint: Theme.ink }
        IconButton { id: dismissButton; icon: "person_remove"; color: Theme.raised; tint: Theme.text }
    }
}
