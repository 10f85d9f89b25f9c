import Vexo
import QtQuick.Layouts

HStack {
    Layout.fillWidth: true
    spacing: 16

    Script { type: "RankedManagerHudMatchPopupBottomBar" }

    Tab { id: teamTacticsTab; icon: "tune"; key: "$M_MATCH_HUD_TAB_TACTICS" }
    Tab { id: personalTacticsTab; icon: "assignment_ind"; key: "$M_MATCH_HUD_TAB_INSTRUCTIONS" }
    Tab { id: formationTab; icon: "swap_vert"; key: "$M_MATCH_HUD_TAB_SQUAD" }
    Tab { id: matchFactsTab; icon: "bar_chart"; key: "$M_MATCH_HUD_TAB_FACTS" }

    component Tab: Pressable {
        id: tab

        property bool selected
        property alias icon: glyph.name
        property alias key: label.key

        Layout.fillWidth: true
        implicitHeight: 144

        Script { type: "ColoredButton" }

        Surface {
            color: tab.selected ? Theme.accent : Theme.card

            Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 52; color: tab.selected ? Theme.ink : Theme.text }
            Label { id: label; y: 88; width: parent.width; centered: true; size: Theme.fontCaption; weight: Font.DemiBold; color: tab.selected ? Theme.ink : Theme.muted }
        }
    }
}
