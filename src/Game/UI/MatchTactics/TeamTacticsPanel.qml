import Vexo
import QtQuick.Layouts

VStack {
    id: panel

    property bool allowSavingOnServer: true
    property color cardColor: Theme.card
    property alias resetButton: resetButton

    Layout.fillHeight: true

    Script {
        type: "TeamTacticsPanel"
        property list<Item> sliders: [defenceWidth, defenceDepth, attackWidth, playerInsideBox, cornerKick, freeKick]
        property list<Item> styleButtons: [defenceStyle, buildUpPlay, teamTendency]
    }

    ScrollColumn {
        Layout.fillHeight: true

        Section {
            key: "$M_TACTICS_DEFENCE"
            tint: Theme.blue

            TeamTacticsPopupButton { id: defenceStyle; key: "$M_TACTICS_DEFENSIVE_STYLE" }
            SegmentedSlider { id: defenceWidth; key: "$M_TACTICS_WIDTH" }
            SegmentedSlider { id: defenceDepth; key: "$M_TACTICS_DEPTH" }
        }
        Section {
            key: "$M_TACTICS_ATTACK"
            tint: Theme.danger

            TeamTacticsPopupButton { id: buildUpPlay; key: "$M_TACTICS_BUILD_UP" }
            SegmentedSlider { id: attackWidth; key: "$M_TACTICS_WIDTH" }
            SegmentedSlider { id: playerInsideBox; key: "$M_TACTICS_PLAYERS_IN_BOX" }
            SegmentedSlider { id: cornerKick; key: "$M_TACTICS_CORNERS"; segments: 5 }
            SegmentedSlider { id: freeKick; key: "$M_TACTICS_FREE_KICKS"; segments: 5 }
        }
        Section {
            key: "$M_TACTICS_TEAM"
            tint: Theme.accent

            TeamTacticsPopupButton { id: teamTendency; key: "$M_TACTICS_MENTALITY" }
        }
    }
    TacticsResetButton { id: resetButton }

    component Section: Card {
        property alias key: heading.key
        property alias tint: heading.color

        color: panel.cardColor
        padding: Theme.gapLarge
        spacing: 8

        Overline { id: heading }
    }
}
