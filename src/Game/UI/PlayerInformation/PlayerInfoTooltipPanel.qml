import Vexo
import QtQuick.Layouts

// The card's head: the grade and level that its numbers are shown at, and the team colour that they count.
Pressable {
    id: tooltipPanelButton

    // For a panel half as wide: the colour line takes two lines.
    property bool compact

    Layout.fillWidth: true
    implicitHeight: 120

    Script { type: "PlayerInfoTooltipPanel" }

    Surface {
        radius: Theme.radius
        color: Theme.card
        border { width: 2; color: Theme.line }

        RowLayout {
            anchors { fill: parent; leftMargin: tooltipPanelButton.compact ? Theme.gap : Theme.gapLarge; rightMargin: Theme.gap }
            spacing: tooltipPanelButton.compact ? Theme.gapSmall : Theme.gap

            GradeIcon { id: gradeIcon; Layout.preferredWidth: tooltipPanelButton.compact ? 80 : 100; Layout.preferredHeight: tooltipPanelButton.compact ? 46 : 58 }
            PlayerLevelDisplay { id: playerLevelDisplay; size: tooltipPanelButton.compact ? 52 : 64 }
            Label {
                id: teamColorDisplay
                Layout.fillWidth: true
                size: tooltipPanelButton.compact ? Theme.fontCaption : Theme.fontSmall
                color: Theme.muted
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Icon { name: "tune"; size: tooltipPanelButton.compact ? 40 : 48; color: Theme.accent }
        }
    }
}
