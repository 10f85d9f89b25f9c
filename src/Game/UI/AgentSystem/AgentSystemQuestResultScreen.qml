import Vexo

// What a request gave, or for a failed special request what came back.
AgentResultFrame {
    Script {
        type: "AgentSystemQuestResultScreen"
        property Component resultCarouselItem: AgentSystemResultCarouselItem {}
    }
}
