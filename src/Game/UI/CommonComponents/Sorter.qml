import Vexo
import QtQuick.Layouts

// Give the one that sorts ascending by default `isOn: true`, so that its first tap flips the order.
Checkable {
    id: sorter

    property alias label: face.label
    property alias key: face.key
    property alias text: face.text
    property alias icon: face.icon
    // 1 while it sorts ascending, -1 descending, 0 while another sorts.
    property alias direction: face.direction

    Layout.fillWidth: true
    // A crowded row takes the room out of the padding before it cuts a name.
    Layout.minimumWidth: implicitWidth - 48
    implicitWidth: face.label.implicitWidth + 96
    implicitHeight: 88
    group: parent

    Script { type: "Sorter"; property Item image: face.glyph }

    SortFace { id: face }
}
