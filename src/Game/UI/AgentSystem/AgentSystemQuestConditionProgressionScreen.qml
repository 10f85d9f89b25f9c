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
    // A special request's notice runs across its card on one line, in from the right and out to the left, again and
    // again.
    Card {
        id: runningLine
        Item {
            id: runningTrack
            Layout.fillWidth: true
            implicitHeight: runningLineText.implicitHeight
            clip: true

            Label {
                id: runningLineText
                color: Theme.gold
                onWidthChanged: run.restart()
            }
            NumberAnimation {
                id: run
                target: runningLineText
                property: "x"
                from: runningTrack.width
                to: -runningLineText.width
                duration: Math.max(1, (runningTrack.width + runningLineText.width) * 1000 / 160)
                loops: Animation.Infinite
                running: runningLine.visible
            }
            onWidthChanged: run.restart()
        }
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
