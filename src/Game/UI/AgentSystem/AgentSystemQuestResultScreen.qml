import Vexo

// What a request gave, or for a failed special request what came back.
AgentResultFrame {
    Script {
        type: "AgentSystemQuestResultScreen"
        // The count of what came in the gold of every opening's quantity.
        property color amountOfRewardItemsCount: Theme.gold
        property Component resultCarouselItem: AgentSystemResultCarouselItem {}
    }
}
