import Vexo
import QtQuick.Layouts

// A scouter's name and description, with a line for each of its limits.
VStack {
    id: display

    // Lines that the slot has to spare besides, such as that of the badges when it shows none.
    property int spareLines
    // The slot keeps room for two lines of description and four of limits: a scouter with fewer limits lends the
    // description their lines.
    readonly property int limitLines: [line0, line1, line2, line3, line4].filter(line => line.visible).length

    spacing: 6

    Script { type: "TradeScoutPropertiesDisplay"; property list<Item> limits: [line0, line1, line2, line3, line4] }

    Heading { id: name; Layout.fillWidth: true; size: Theme.fontBody }
    Caption {
        id: description
        Layout.fillWidth: true
        color: Theme.muted
        wrapMode: Text.Wrap
        maximumLineCount: 2 + Math.max(0, 4 - display.limitLines) + display.spareLines
    }
    PropertyLine { id: line0 }
    PropertyLine { id: line1 }
    PropertyLine { id: line2 }
    PropertyLine { id: line3 }
    PropertyLine { id: line4 }

    component PropertyLine: Label { Layout.fillWidth: true; size: Theme.fontCaption; visible: false }
}
