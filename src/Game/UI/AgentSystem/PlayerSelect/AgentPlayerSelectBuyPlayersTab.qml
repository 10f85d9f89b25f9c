import Vexo

PlayerSelectBuyTabFrame {
    id: tab
    property bool startsAtFirstRow: false

    Script { type: "AgentPlayerSelectBuyPlayersTab"; property bool startsAtFirstRow: tab.startsAtFirstRow }
}
