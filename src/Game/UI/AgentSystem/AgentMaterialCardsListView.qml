import Vexo
import QtQuick.Layouts

// The cards of a step's slots, side by side.
ScrollRow {
    id: scroll
    Layout.fillWidth: true
    implicitHeight: 440

    Script { type: "AgentMaterialCardsListView"; property list<Item> cards: [card0, card1, card2, card3, card4, card5] }

    AgentMaterialCard { id: card0 }
    AgentMaterialCard { id: card1 }
    AgentMaterialCard { id: card2 }
    AgentMaterialCard { id: card3 }
    AgentMaterialCard { id: card4 }
    AgentMaterialCard { id: card5 }
}
