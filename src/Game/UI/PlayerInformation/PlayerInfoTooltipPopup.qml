import Vexo
import QtQuick.Layouts

// Another grade, level or team colour for the card's numbers; nothing is saved.
DialogFrame {
    titleKey: "$M_PLAYERINFO_TOOLTIP_TITLE"

    Script {
        type: "PlayerInfoTooltipPopup"
        property Component gradeTemplate: Grade2 { implicitWidth: 120; implicitHeight: 70 }
        property Component teamColorTemplate: PlayerTeamColorInfoTooltipButton {}
        property list<Item> adaptationLevelViews: [level1, level2, level3, level4, level5]
    }

    VStack {
        spacing: Theme.gapSmall

        Overline { key: "$M_PLAYERINFO_TOOLTIP_GRADE" }
        Flow { id: craftingLevelParent; Layout.fillWidth: true; spacing: Theme.gapSmall }
    }
    VStack {
        spacing: Theme.gapSmall

        Overline { key: "$M_PLAYERINFO_TOOLTIP_LEVEL" }
        HStack {
            spacing: Theme.gapSmall

            AdaptationTooltipView { id: level1; level: 1 }
            AdaptationTooltipView { id: level2; level: 2 }
            AdaptationTooltipView { id: level3; level: 3 }
            AdaptationTooltipView { id: level4; level: 4 }
            AdaptationTooltipView { id: level5; level: 5 }
        }
    }
    VStack {
        spacing: Theme.gapSmall

        Overline { key: "$M_PLAYERINFO_TOOLTIP_TEAMCOLOR" }
        Flow { id: teamColorBonusesContainer; Layout.fillWidth: true; spacing: Theme.gapSmall }
    }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
