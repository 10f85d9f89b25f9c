import Vexo
import QtQuick.Layouts

// The cards of a step's slots, side by side.
ScrollRow {
    id: scroll
    Layout.fillWidth: true
    implicitHeight: 440

    Script { type: "AgentMaterialCardsListView"; property list<Item> cards: [card0, card1, card2, card3, card4, card5] }

    MaterialCard { id: card0 }
    MaterialCard { id: card1 }
    MaterialCard { id: card2 }
    MaterialCard { id: card3 }
    MaterialCard { id: card4 }
    MaterialCard { id: card5 }
}
