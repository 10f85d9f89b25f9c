import Vexo
import QtQuick.Layouts

// A third of the dashboard's list. The place stays while the card that fills it comes in.
Item {
    id: row

    property bool isPlayed
    property bool isNext

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 240
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    Script { type: "ManagerModeMatchListItem" }

    Card {
        id: face
        anchors.fill: parent
        padding: Theme.gapLarge
        border.color: Theme.accent
        border.width: row.isNext ? Theme.stroke : 0

        Sequence {
            id: entrance
            Step { target: face; property: "opacity"; from: 0; to: 1 }
            Step { target: face; property: "scale"; from: 0.96; to: 1 }
        }

        HStack {
            spacing: Theme.gapLarge

            Picture { id: opponentBigIcon; Layout.preferredWidth: 152; Layout.preferredHeight: 152; visible: row.isPlayed }
            IconTile {
                name: row.isNext ? "sports_soccer" : "lock"
                size: 152
                tint: row.isNext ? Theme.accent : Theme.faint
                visible: !row.isPlayed
            }
            VStack {
                spacing: Theme.gapSmall

                Overline { id: matchNumber; Layout.fillWidth: true }
                Heading { id: opponentName; Layout.fillWidth: true; visible: row.isPlayed }
                Heading {
                    key: row.isNext ? "$M_MANAGER_PLACEMENT_NEXT" : "$M_MANAGER_PLACEMENT_LATER"
                    color: row.isNext ? Theme.text : Theme.faint
                    visible: !row.isPlayed
                }
                HStack {
                    spacing: 16
                    visible: row.isPlayed

                    Picture { id: mySmallIcon; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
                    Heading { id: matchScore }
                    Picture { id: opponentSmallIcon; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
                }
            }
            Badge { id: winLabel; key: "$M_MANAGER_PLACEMENT_WIN" }
            Badge { id: drawLabel; key: "$M_MANAGER_PLACEMENT_DRAW"; color: Theme.muted }
            Badge { id: loseLabel; key: "$M_MANAGER_PLACEMENT_LOSE"; color: Theme.danger }
        }
    }
}
