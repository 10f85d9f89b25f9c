import Vexo
import QtQuick.Layouts

// The sort buttons over a list of cards to nominate or dismiss.
VStack {
    id: list

    property alias emptyKey: scroll.emptyKey
    property list<Item> sortButtons: [byName, byOvr, byPosition, byPrice]

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "DraftPackPlayersList" }

    HStack {
        spacing: Theme.gapSmall
        Sorter { id: byName; key: "$M_DRAFTPACK_SORT_NAME" }
        Sorter { id: byOvr; key: "$M_DRAFTPACK_SORT_OVR" }
        Sorter { id: byPosition; key: "$M_DRAFTPACK_SORT_POSITION" }
        Sorter { id: byPrice; key: "$M_DRAFTPACK_SORT_PRICE" }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_DRAFTPACK_EMPTY"
        itemTemplate: Component { PlayerDraftPackEditItem {} }
    }
}
