import Vexo
import QtQuick.Layouts

Card {
    id: card

    // Of the three placement matches, or of the ten of a cycle once the division is known.
    property int matchCount: 3
    property int playedMatches

    Script { type: "OfficialMatchManagerModeButton" }

    HStack {
        spacing: Theme.gapLarge

        Item { id: divisionIconContainer; implicitWidth: 168; implicitHeight: 168 }
        VStack {
            spacing: Theme.gapSmall

            Overline { Layout.fillWidth: true; key: "$M_HUB_RANKED_MODE" }
            Title { id: divisionName; Layout.fillWidth: true }
            RowLayout {
                id: matchPips

                Layout.topMargin: 4
                spacing: 8

                Repeater {
                    model: card.matchCount

                    Rectangle {
                        readonly property bool played: index < card.playedMatches

                        Layout.fillWidth: true
                        implicitHeight: 16
                        radius: height / 2
                        color: played ? Theme.accent : Theme.line
                    }
                }
            }
            // Beside the emblem, whose height it fits in, so that a closed hour adds no row to the hub.
            Caption { id: timeLimitText; Layout.fillWidth: true; size: Theme.fontCaption; color: Theme.gold; visible: false }
        }
    }
    PrimaryButton { id: playButton; key: "$M_HUB_PLAY_MATCH" }
}
