import Vexo
import QtQuick.Layouts

// Takes no room. Its rows are made from `itemTemplate`.
Item {
    id: dropdown

    property Item anchorItem: parent
    property Component itemTemplate: DropdownOption {}
    property alias itemsParent: rows
    property alias columns: rows.columns
    property real bodyWidth: Math.max(anchorItem ? anchorItem.width : 0, 420)
    property real maximumHeight: 900
    // Rows of the template made with the layout, which the dropdown takes before it makes any. Each is built in steps
    // of its own after the screen's layout.
    property alias spareItemCount: spares.count
    property alias spareItems: spares.data

    visible: false

    Script { type: "Dropdown" }

    Pressable {
        id: closeButton
        anchors.fill: parent

        Pressable {
            id: body

            property real room: Infinity

            width: dropdown.bodyWidth
            height: Math.min(implicitHeight, room)
            implicitHeight: Math.min(rows.implicitHeight + 2 * Theme.gapSmall, dropdown.maximumHeight)

            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick; running: dropdown.visible; alwaysRunToEnd: true }
            FloatingPanel { anchors.fill: parent }
            ScrollColumn {
                anchors { fill: parent; margins: Theme.gapSmall }

                GridLayout { id: rows; Layout.fillWidth: true; columns: 1; rowSpacing: 4; columnSpacing: 4 }
            }
        }
    }
    Stock { id: spares; source: dropdown.itemTemplate; visible: false }
}
