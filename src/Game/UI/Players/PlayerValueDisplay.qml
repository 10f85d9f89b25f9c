import Vexo
import QtQuick.Layouts

HStack {
    id: display

    property int size: Theme.fontSmall
    // Every digit, for a list whose rows are read against each other.
    property bool showAll

    Layout.fillWidth: false
    spacing: 8

    Script { type: "PlayerValueDisplay" }

    Picture { source: "keyed/Currency_Bp"; implicitWidth: display.size * 1.15; implicitHeight: display.size * 1.15 }
    Label { id: price; size: display.size; weight: Font.Bold; property bool showAll: display.showAll }
}
