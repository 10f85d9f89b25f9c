import Vexo
import QtQuick.Layouts

// The layout of a `CrestSelectionPanel`; add the `Script` of yours.
VStack {
    id: panel

    property alias selectedCrestImage: selectedCrestImage
    property alias selectedName: selectedName
    property alias grid: grid
    property bool hasCrest

    HeroCard {
        implicitHeight: 324

        HStack {
            spacing: Theme.padding

            Item {
                implicitWidth: 220
                implicitHeight: 220

                Picture { id: selectedCrestImage; anchors.fill: parent; visible: panel.hasCrest }
                Icon { anchors.centerIn: parent; name: "shield"; size: 200; color: Theme.wash(Theme.text, 0.2); visible: !panel.hasCrest }
            }
            VStack {
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                Overline { Layout.fillWidth: true; key: "$M_CRESTS_PREVIEW"; color: Theme.wash(Theme.text, 0.7) }
                Title { id: selectedName; Layout.fillWidth: true; wrapMode: Text.Wrap; maximumLineCount: 2 }
            }
        }
    }
    CatalogueFilterBar { Script { type: "CrestsFilterPanel" } }
    GridAdaptiveScroll {
        id: grid
        // A row that the grid is brought to stands one gap inside its top, and so does the first row: both line up a gap
        // below the filter bar, where the grid reaches up to.
        Layout.topMargin: -Theme.gap
        topPadding: Theme.gap
        itemTemplate: Component { CrestGridItem {} }
        // The first screenful, built with the screen.
        spareRowCount: 15
        loading: true
        emptyIcon: "shield"
        emptyKey: "$M_CRESTS_EMPTY"
        emptyDetailKey: "$M_CRESTS_EMPTY_DETAIL"
    }
}
