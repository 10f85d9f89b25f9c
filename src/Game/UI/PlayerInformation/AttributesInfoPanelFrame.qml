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

        // The list shows whole rows: its window is as many rows high as the card has room for, and the rest scroll.
        Item {
            id: viewport

            readonly property int rowHeight: 72

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: scrollRect.implicitHeight

            ScrollColumn {
                id: scrollRect
                width: parent.width
                height: Math.min(parent.height, Math.max(viewport.rowHeight,
                                                         Math.floor(parent.height / viewport.rowHeight) * viewport.rowHeight))

                VStack { id: itemsParent; Layout.fillWidth: true; spacing: 0 }
            }
        }
    }
}
