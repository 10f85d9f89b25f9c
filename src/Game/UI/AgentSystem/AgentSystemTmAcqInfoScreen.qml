import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_AGENT_REQUEST_TITLE"

    Script {
        type: "AgentSystemTmAcqInfoScreen"
        property bool consumeAndroidBackButton: true
        property list<Item> conditionItems: [condition0, condition1, condition2]
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        AgentInfoPanel { id: agentInfoPanel }
        AgentRewardInfoContainer { id: agentRewardInfoContainer }
        Paragraph { id: disclaimerText; color: Theme.gold; centered: true }
        Card {
            Overline { key: "$M_AGENT_REQUEST_PLAYER_CONDITION_TITLE"; Layout.fillWidth: true }
            AgentConditionListItem { id: condition0 }
            AgentConditionListItem { id: condition1 }
            AgentConditionListItem { id: condition2 }
        }
        AgentMaterialCardsListView { id: materialCardsListView }
        LinkButton { id: informationLinkButton; key: "$M_AGENT_REQUEST_PROBABILITY" }
    }
    HStack {
        Switch { id: pinToggle; key: "$M_AGENT_REQUEST_PIN" }
        PrimaryButton { id: proceedButton; key: "$M_AGENT_REQUEST_NEXT"; icon: "arrow_forward" }
    }
}
