import Vexo
import QtQuick.Layouts

// The layout of a card's numbers, the position strip over a list of rows; add the `Script` of yours.
VStack {
    property alias attributeTabs: attributeTabs
    property alias scrollRect: scrollRect
    property alias itemsParent: itemsParent

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    PlayerInfoPanelAttributeTabs { id: attributeTabs }
    Card {
        Layout.fillHeight: true
        padding: Theme.gap

        ScrollColumn {
            id: scrollRect
            Layout.fillWidth: true
            Layout.fillHeight: true

            VStack { id: itemsParent; Layout.fillWidth: true; spacing: 0 }
        }
    }
}
