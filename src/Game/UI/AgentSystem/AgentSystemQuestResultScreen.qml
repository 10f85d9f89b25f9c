import Vexo
import QtQuick.Layouts

// What a request gave: its cards in the carousel and in the list, the selected one's details, and over it all the
// agent's outcome animation until it ends.
ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton
    readonly property Item confirmButton: proceedButton

    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    Script {
        type: "AgentSystemQuestResultScreen"
        property Component resultCarouselItem: AgentSystemResultCarouselItem {}
    }

    Item { id: cardPool; visible: false }
    VStack {
        spacing: 4
        Layout.fillWidth: true
        Layout.fillHeight: false

        Label { id: subTitle; Layout.fillWidth: true; centered: true; color: Theme.muted }
        Paragraph { id: specialAgentFailText; Layout.fillWidth: true; centered: true; color: Theme.danger; size: Theme.fontSmall }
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
