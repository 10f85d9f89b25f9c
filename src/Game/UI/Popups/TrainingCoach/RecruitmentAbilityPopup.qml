import Vexo
import QtQuick.Layouts

// What a recruitment team brings at each of its levels.
DialogFrame {
    titleKey: "$TR_COACH_HIRE_ABILITY_POPUP_TITLE"
    tall: true

    Script { type: "RecruitmentAbilityPopup" }

    HStack {
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_LEVEL"; color: Theme.muted; Layout.preferredWidth: 200 }
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_GRADE"; color: Theme.muted; Layout.fillWidth: true }
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_COUNT"; color: Theme.muted; Layout.preferredWidth: 260 }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0
        itemTemplate: Component {
            Item {
                property color oddItemColor: Theme.raised
                property color evenItemColor: Theme.card

                implicitHeight: 160

                Script { type: "RecruitmentAbilityPopupScrollItem" }

                Rectangle { id: background; anchors.fill: parent; radius: Theme.radiusSmall }
                HStack {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    Label { id: skillsLevel; weight: Font.Bold; size: Theme.fontHeading; Layout.preferredWidth: 200 }
                    Label { id: coachTier; Layout.fillWidth: true }
                    Label { id: recruitableCount; color: Theme.gold; Layout.preferredWidth: 260 }
                }
            }
        }
    }
}
