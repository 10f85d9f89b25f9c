import Vexo
import QtQuick.Layouts

// What a recruitment team brings at each of its levels.
DialogFrame {
    id: popup

    // The columns of the heading and of the rows, which stand a gap in from the table's edges.
    readonly property int levelWidth: 140
    readonly property int countWidth: 340

    titleKey: "$TR_COACH_HIRE_ABILITY_POPUP_TITLE"

    Script { type: "RecruitmentAbilityPopup" }

    HStack {
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap

        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_LEVEL"; color: Theme.muted; Layout.preferredWidth: popup.levelWidth }
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_GRADE"; color: Theme.muted; Layout.fillWidth: true }
        Caption { key: "$TR_COACH_HIRE_ABILITY_POPUP_COUNT"; color: Theme.muted; Layout.preferredWidth: popup.countWidth }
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
                    Label { id: skillsLevel; weight: Font.Bold; size: Theme.fontHeading; Layout.preferredWidth: popup.levelWidth }
                    Label { id: coachTier; Layout.fillWidth: true }
                    Label { id: recruitableCount; color: Theme.gold; Layout.preferredWidth: popup.countWidth }
                }
            }
        }
    }
}
