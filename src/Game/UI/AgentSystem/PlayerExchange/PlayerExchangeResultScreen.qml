import Vexo

// What an exchange gave, or gave back.
AgentResultFrame {
    Script {
        type: "PlayerExchangeResultScreen"
        // The count of what came in the gold of every opening's quantity.
        property color amountOfRewardItemsCount: Theme.gold
        property Component resultCarouselItem: AgentSystemResultCarouselItem {}
    }
}
