import Vexo

// What an exchange gave, or gave back.
AgentResultFrame {
    Script {
        type: "PlayerExchangeResultScreen"
        property Component resultCarouselItem: AgentSystemResultCarouselItem {}
    }
}
