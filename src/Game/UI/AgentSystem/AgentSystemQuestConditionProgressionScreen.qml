import Vexo
import QtQuick.Layouts

ScreenFrame {
    id: screen
    // Set by code: "active", "inactive" or "notCurrent".
    property string proceedTone: "inactive"
    titleKey: "$M_AGENT_REQUEST_TITLE"

    Script {
        type: "AgentSystemQuestConditionProgressionScreen"
        property bool consumeAndroidBackButton: true
        property Item proceedButtonText: proceedButton.label
    }

    Label { id: backScreenText; Layout.fillWidth: true; size: Theme.fontButton; weight: Font.Bold; elide: Text.ElideRight }
    Card {
        id: runningLine
        Label { id: runningLineText; Layout.fillWidth: true; color: Theme.gold; wrapMode: Text.WordWrap }
    }
    HStack {
        SecondaryButton {
            id: conditionButton
            compact: true
            icon: "checklist"
            Layout.fillWidth: false
            HStack {
                anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                Icon { id: arrowUp; name: "expand_less" }
                Icon { id: arrowDown; name: "expand_more" }
            }
        }
        Label { id: conditionTitleText; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
        AgentSystemConditions { id: conditions }
    }
    VStack {
        id: panelParent
        z: 2
        AgentConditionPanel { id: teamConditionPanel; rowCount: 5 }
        AgentConditionPanel { id: teamTmConditionPanel; rowCount: 2 }
        AgentConditionPanel { id: coachConditionPanel; rowCount: 3 }
        AgentConditionPanel { id: headhunterConditionPanel; rowCount: 3 }
        AgentConditionPanel { id: fullCondition; rowCount: 4 }
    }
    AgentMaterialCardsListView { id: materialCardsListView }
    Item { Layout.fillHeight: true }
    Label { id: insufficientQuantityText; Layout.fillWidth: true; color: Theme.danger; centered: true; wrapMode: Text.WordWrap }
    // A step still to fill shows the send as every main button shows while it cannot be pressed; a step that is not the
    // current one leads back, in the colours of a secondary button.
    PrimaryButton {
        id: proceedButton
        color: screen.proceedTone === "notCurrent" ? Theme.raised : Theme.accent
        textColor: screen.proceedTone === "notCurrent" ? Theme.text : Theme.ink
    }
}
