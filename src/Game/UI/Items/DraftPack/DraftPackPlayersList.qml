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
        Chip { id: byName; key: "$M_DRAFTPACK_SORT_NAME"; Layout.fillWidth: true }
        Chip { id: byOvr; key: "$M_DRAFTPACK_SORT_OVR"; Layout.fillWidth: true }
        Chip { id: byPosition; key: "$M_DRAFTPACK_SORT_POSITION"; Layout.fillWidth: true }
        Chip { id: byPrice; key: "$M_DRAFTPACK_SORT_PRICE"; Layout.fillWidth: true }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_DRAFTPACK_EMPTY"
        itemTemplate: Component { PlayerDraftPackEditItem {} }
    }
}
