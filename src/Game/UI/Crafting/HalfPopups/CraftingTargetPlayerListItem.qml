import Vexo
import QtQuick.Layouts

// A card that may be upgraded, with its lock state.
Item {
    id: row

    // Set by code.
    property bool selected

    width: parent ? parent.width : 0
    implicitHeight: 150

    Script {
        type: "CraftingTargetPlayerListItem"
        property Item lockButtonIcon: lockButton.glyph
        property list<Item> canvasGroups: [portrait, details, value]
    }

    Pressable {
        id: itemButton
        anchors.fill: parent

        Surface {
            radius: Theme.radius
            color: row.selected ? Theme.raised : Theme.card
            border { width: row.selected ? 3 : 0; color: Theme.accent }

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gap

                PlayerPortrait { id: portrait; size: 110 }
                VStack {
                    id: details
                    Layout.fillWidth: true
                    spacing: 4

                    HStack {
                        spacing: 6
                        PlayerClassDisplay {}
                        PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                        Icon { id: lockStatusIcon; name: "lock"; size: 32; color: Theme.muted; visible: false }
                    }
                    HStack {
                        spacing: Theme.gapSmall
                        PlayerPreferredPositionDisplay { id: playerPosition }
                        PlayerOvrDisplay { id: playerOvr; size: Theme.fontButton }
                        PlayerGradeDisplay {}
                    }
                }
                PlayerValueDisplay { id: value; showAll: true }
                LockButton { id: lockButton; visible: false }
            }
        }
    }
}
