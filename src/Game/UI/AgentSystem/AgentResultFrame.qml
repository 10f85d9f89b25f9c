import Vexo
import QtQuick.Layouts

// What the result screens of agents show: what came of a request or an exchange, as cards in the carousel and rows in
// the list, the selected one's details, and over it all the agent's outcome animation until it ends. Add the `Script`
// of yours; the line under the subtitle is for a special request's failure.
ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton
    readonly property Item confirmButton: proceedButton
    property alias cardPool: cardPool
    property alias subTitle: subTitle
    property alias specialAgentFailText: specialAgentFailText
    property alias carousel: carousel
    property alias itemName: itemName
    property alias itemDescription: itemDescription
    property alias noCompensationItemDetailText: noCompensationItemDetailText
    property alias rewardListTitle: rewardListTitle
    property alias scroll: scroll
    property alias rewardListNoRewardsEarnedText: rewardListNoRewardsEarnedText
    property alias proceedButton: proceedButton
    property alias animationPlayer: animationPlayer

    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    Item { id: cardPool; visible: false }
    VStack {
        spacing: 4
        Layout.fillWidth: true
        Layout.fillHeight: false

        Label { id: subTitle; Layout.fillWidth: true; centered: true; color: Theme.muted }
        Paragraph {
            id: specialAgentFailText
            visible: false
            Layout.fillWidth: true
            centered: true
            color: Theme.danger
            size: Theme.fontSmall
        }
    }
    // Up to three cards stand side by side; more turn in the carousel.
    ResultScreenCarousel { id: carousel; Layout.preferredHeight: 560; carouselMovementThreshold: 3 }
    Card {
        spacing: Theme.gapSmall

        Heading { id: itemName; Layout.fillWidth: true; centered: true }
        Paragraph { id: itemDescription; Layout.fillWidth: true; centered: true; color: Theme.muted }
        Paragraph {
            id: noCompensationItemDetailText
            key: "$M_AGENT_COMPLITE_REWARD_NONE_DETAIL"
            Layout.fillWidth: true
            centered: true
            color: Theme.muted
        }
    }
    HStack {
        Label { id: rewardListTitle; Layout.fillWidth: true; weight: Font.Bold }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 280

        AdaptiveScroll {
            id: scroll
            anchors.fill: parent
            spacing: Theme.gapSmall
            itemTemplate: Component { AgentSystemResultPlayerRewardItem {} }
        }
        EmptyState {
            id: rewardListNoRewardsEarnedText
            anchors.centerIn: parent
            icon: "inventory_2"
            key: "$M_AGENT_COMPLITE_REWARD_NONE"
        }
    }
    PrimaryButton { id: proceedButton; key: "$M_AGENT_COMPLITE_PROCEED" }

    AgentResultAnimation { id: animationPlayer; parent: frame; anchors.fill: parent; z: 10 }
}
