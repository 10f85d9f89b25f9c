import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_AGENT_LIST_HEADER_TITLE"
    // On the title's row, so that a hidden link leaves no row of its own behind.
    actions: [
        LinkButton { id: informationLinkButton; key: "$M_AGENT_REQUEST_PROBABILITY" }
    ]

    Script { type: "AgentSystemQuestListScreen"; property bool consumeAndroidBackButton: true }

    AgentCurrenciesBar { id: currenciesBar }
    // One tab for each kind of agent.
    DynamicTabs { id: dynamicTabs; spareButtonCount: 4 }
    AgentSystemQuestListTab { id: agentSystemQuestListTab }
    PlayerExchangeInfoTab { id: playerExchangeInfoTab; visible: false }
}
