import Vexo
import QtQuick.Layouts

// What a recruitment team brings at each of its levels.
DialogFrame {
    titleKey: "$TR_COACH_HIRE_ABILITY_POPUP_TITLE"

    Script { type: "RecruitmentAbilityPopup" }

    HStack {
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_LEVEL"; color: Theme.muted; Layout.preferredWidth: 200 }
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_GRADE"; color: Theme.muted; Layout.fillWidth: true }
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_COUNT"; color: Theme.muted; Layout.preferredWidth: 260 }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        // As tall as its few levels; the popup is as tall as the list.
        Layout.fillHeight: false
        Layout.preferredHeight: scroll.scrollView.contentHeight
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
