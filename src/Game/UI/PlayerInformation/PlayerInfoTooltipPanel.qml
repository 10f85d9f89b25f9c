import Vexo

// The card's head: the grade and level that its numbers are shown at, and the team colour that they count.
Pressable {
    id: tooltipPanelButton

    Layout.fillWidth: true
    implicitHeight: 120

    Script { type: "PlayerInfoTooltipPanel" }

    Surface {
        radius: Theme.radius
        color: Theme.card
        border { width: 2; color: Theme.line }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gap }
            spacing: Theme.gap

            GradeIcon { id: gradeIcon; Layout.preferredWidth: 100; Layout.preferredHeight: 58 }
            PlayerLevelDisplay { id: playerLevelDisplay; size: 64 }
            Label { id: teamColorDisplay; Layout.fillWidth: true; size: Theme.fontSmall; color: Theme.muted; elide: Text.ElideRight }
            Icon { name: "tune"; size: 48; color: Theme.accent }
        }
    }
}
