import Vexo
import QtQuick.Layouts

// One button of a `SortingTab`, which looks as a `Sorter` does. Without a key it shows its arrows alone.
Pressable {
    id: button

    property alias key: face.key
    // Set by code.
    property bool current
    property bool showsAscending
    property bool showsDescending

    Layout.fillWidth: true
    implicitWidth: face.label.implicitWidth + 96
    implicitHeight: 88

    SortFace {
        id: face
        direction: !button.current ? 0 : button.showsAscending ? 1 : -1
    }
}
