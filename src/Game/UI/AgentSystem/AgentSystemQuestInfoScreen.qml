import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_AGENT_REQUEST_TITLE"

    Script {
        type: "AgentSystemQuestInfoScreen"
        property Item proceedButtonText: proceedButton.label
        property Item proceedButtonArrowNext: proceedButton.iconItem
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        AgentInfoPanel { id: agentInfoPanel }
        AgentInfoStepBar { id: agentInfoStepBar }
        AgentConditionList { id: conditions }
        AgentConditionList { id: conditions2 }
        AgentMaterialCardsListView { id: materialCards }
        HStack {
            // A chain's title is long: it takes a second line rather than lose its end to the hint and the link.
            Heading { id: questRewardTitle; Layout.fillWidth: true; wrapMode: Text.Wrap }
            HintButton { id: questCompletionHintRewardButton }
            LinkButton { id: informationLinkButton; key: "$M_AGENT_REQUEST_PROBABILITY" }
        }
        AgentInfoRewards { id: rewards }
    }
    HStack {
        Switch { id: pinToggle; key: "$M_AGENT_REQUEST_PIN" }
        PrimaryButton { id: proceedButton; icon: "arrow_forward" }
    }
}
