import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_AGENT_LIST_HEADER_TITLE"

    Script { type: "AgentSystemQuestListScreen"; property bool consumeAndroidBackButton: true }

    LinkButton { id: informationLinkButton; key: "$M_AGENT_REQUEST_PROBABILITY"; Layout.alignment: Qt.AlignRight }
    AgentCurrenciesBar { id: currenciesBar }
    // One tab for each kind of agent.
    DynamicTabs { id: dynamicTabs; spareButtonCount: 4 }
    AgentSystemQuestListTab { id: agentSystemQuestListTab }
    PlayerExchangeInfoTab { id: playerExchangeInfoTab; visible: false }
}
