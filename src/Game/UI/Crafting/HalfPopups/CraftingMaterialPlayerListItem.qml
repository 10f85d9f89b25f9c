import Vexo

// A card that may be spent on the target, with its share of the chance.
Pressable {
    id: row

    // Set by code.
    property bool selected
    property bool available: true

    width: parent ? parent.width : 0
    implicitHeight: 150

    Script { type: "CraftingMaterialPlayerListItem" }

    Surface {
        radius: Theme.radius
        color: row.selected ? Theme.raised : Theme.card
        border { width: row.selected ? 3 : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap
            opacity: row.available ? 1 : 0.5

            Icon { name: row.selected ? "check_circle" : "radio_button_unchecked"; size: 44; color: row.selected ? Theme.accent : Theme.faint }
            PlayerPortrait { size: 110 }
            VStack {
                Layout.fillWidth: true
                spacing: 4

                PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                HStack {
                    spacing: Theme.gapSmall
                    PlayerOvrDisplay { size: Theme.fontBody }
                    PlayerPreferredPositionDisplay {}
                    PlayerGradeDisplay {}
                }
                HStack {
                    spacing: Theme.gapSmall
                    PlayerCraftingBoostBar { id: pointsBar; Layout.fillWidth: true }
                    Label { id: pointsText; size: Theme.fontCaption; weight: Font.Bold; color: Theme.accent }
                }
            }
        }
    }
}
