import Vexo
import QtQuick.Layouts

// Three traits that a player must all have.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "TransferMarketTraitsFilter"; property list<Item> traitButtons: [trait1, trait2, trait3] }

    Overline { key: "$M_TM_SEARCH_TRAIT_TITLE" }
    HStack {
        spacing: Theme.gapSmall

        SecondaryButton { id: trait1; property bool chosen; textColor: chosen ? Theme.accent : Theme.text }
        SecondaryButton { id: trait2; property bool chosen; textColor: chosen ? Theme.accent : Theme.text }
        SecondaryButton { id: trait3; property bool chosen; textColor: chosen ? Theme.accent : Theme.text }
    }
}
