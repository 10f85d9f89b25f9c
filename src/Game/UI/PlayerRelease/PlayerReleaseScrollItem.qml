import Vexo
import QtQuick.Layouts

// A reserve card in the release list; a tap ticks or unticks it.
Pressable {
    id: row

    // Set by code.
    property bool checked
    property bool dimmed

    width: parent ? parent.width : 0
    implicitHeight: 160

    Script { type: "PlayerReleaseScrollItem" }

    Surface {
        radius: Theme.radius
        color: row.checked ? Theme.raised : Theme.card
        border { width: row.checked ? 3 : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapLarge }
            spacing: Theme.gap
            opacity: row.dimmed ? 0.5 : 1

            Icon { name: row.checked ? "check_box" : "check_box_outline_blank"; size: 56; color: row.checked ? Theme.accent : Theme.faint }
            PlayerPortrait { size: 120 }
            VStack {
                Layout.fillWidth: true
                spacing: 6

                PlayerClassNameDisplay { id: classNameDisplay; Layout.fillWidth: true; size: Theme.fontBody; shrinks: true }
                HStack {
                    spacing: Theme.gapSmall

                    PlayerPositionDisplay { id: position; size: 40 }
                    GradeIcon { id: grade; Layout.preferredWidth: 70; Layout.preferredHeight: 40 }
                    Badge { key: "$M_PLAYERLIST_RELEASE_POPUP_EXPIRED"; visible: row.dimmed }
                }
            }
            VStack {
                spacing: 6

                CurrencyDisplay { id: price; Layout.alignment: Qt.AlignRight; currency: "Bp"; size: Theme.fontSmall }
                HStack {
                    Layout.alignment: Qt.AlignRight
                    spacing: 6

                    Icon { name: "redeem"; size: 36; color: Theme.gold }
                    CurrencyDisplay { id: reward; currency: "Bp"; size: Theme.fontSmall; color: Theme.gold }
                }
            }
        }
        // A card left out of the release sits back behind a veil.
        Rectangle {
            id: inactiveOverlay
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.background
            opacity: 0.35
            visible: !row.checked
        }
    }
}
