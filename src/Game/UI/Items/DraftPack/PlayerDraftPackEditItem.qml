import Vexo
import QtQuick.Layouts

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
    // Tighter than most rows, so the player's line and a value of every digit (up to 9,999,999; dearer ones are
    // shortened) stand side by side beside the buttons.
    HStack {
        anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }
        spacing: Theme.gapSmall

        Icon { name: row.designated ? "check_circle" : "radio_button_unchecked"; color: row.designated ? Theme.gold : Theme.muted; size: 48 }
        HStack {
            id: playerDataSynchronizer
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            Layout.preferredWidth: 1
            clip: true

            VStack {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: Theme.gapSmall

                PlayerSummary { id: summary; spacing: Theme.gapSmall; showsSalary: false; Layout.fillWidth: true; Layout.minimumWidth: implicitWidth }
                // Opened out, the row is taller by this line, which leaves the line above as it was.
                HStack {
                    id: opened
                    visible: row.selected
                    // Under the player's lines, clear of his picture.
                    Layout.leftMargin: summary.implicitHeight + summary.spacing
                    spacing: Theme.gapSmall

                    Label { key: "$M_GROUPMGT_PLAYERLIST_SORT_SALARY"; size: Theme.fontCaption; color: Theme.muted }
                    PlayerSalaryDisplay { reactToPlayerInformationMode: false }
                    Spacer {}
                }
            }
            PlayerValueDisplay { id: value; size: Theme.fontCaption; Layout.minimumWidth: implicitWidth }
        }
        IconButton { id: infoButton; implicitWidth: 80; implicitHeight: 80; icon: "info"; tint: Theme.muted }
        IconButton { id: nominateButton; implicitWidth: 80; implicitHeight: 80; icon: "person_add"; color: Theme.accent; tint: Theme.ink }
        IconButton { id: dismissButton; implicitWidth: 80; implicitHeight: 80; icon: "person_remove"; color: Theme.raised; tint: Theme.text }
    }
}
