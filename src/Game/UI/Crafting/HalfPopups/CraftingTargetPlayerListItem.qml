import Vexo

// A card that may be upgraded.
Pressable {
    id: row

    // Set by code.
    property bool selected
    property bool available: true

    width: parent ? parent.width : 0
    implicitHeight: 140

    Script { type: "CraftingTargetPlayerListItem" }

    Surface {
        radius: Theme.radius
        color: row.selected ? Theme.raised : Theme.card
        border { width: row.selected ? 3 : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap
            opacity: row.available ? 1 : 0.5

            PlayerPortrait { size: 110 }
            VStack {
                Layout.fillWidth: true
                spacing: 4

                HStack {
                    spacing: 6
                    PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                    Icon { id: lockIcon; name: "lock"; size: 32; color: Theme.muted; visible: false }
                }
                HStack {
                    spacing: Theme.gapSmall
                    PlayerOvrDisplay { size: Theme.fontBody }
                    PlayerPreferredPositionDisplay {}
                    PlayerGradeDisplay {}
                }
            }
            PlayerValueDisplay {}
        }
    }
}
