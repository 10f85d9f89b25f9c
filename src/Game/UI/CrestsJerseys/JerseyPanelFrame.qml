import Vexo
import QtQuick.Layouts

// The layout of a `JerseySelectionPanel`; add the `Script` of yours.
VStack {
    property list<Item> kitSlots: [homeSlot, awaySlot, thirdSlot]
    property alias grid: grid

    HeroCard {
        id: jerseySlots
        implicitHeight: 324
        padding: Theme.gapSmall

        HStack {
            JerseySelectionSlot { id: homeSlot; key: "$COMMON_HOME" }
            JerseySelectionSlot { id: awaySlot; key: "$COMMON_AWAY" }
            JerseySelectionSlot { id: thirdSlot; key: "$M_UNIFORM_SETTING_THIRD" }
        }
    }
    CatalogueFilterBar { Script { type: "JerseysFilterPanel" } }
    GridAdaptiveScroll {
        id: grid
        // A row that the grid is brought to stands one gap inside its top, and so does the first row: both line up a gap
        // below the filter bar, where the grid reaches up to.
        Layout.topMargin: -Theme.gap
        topPadding: Theme.gap
        itemTemplate: Component { JerseyGridItem {} }
        // The first screenful, built with the screen.
        spareRowCount: 12
        loading: true
        emptyIcon: "checkroom"
        emptyKey: "$M_JERSEYS_EMPTY"
        emptyDetailKey: "$M_CRESTS_EMPTY_DETAIL"
    }
}
