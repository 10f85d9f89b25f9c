import Vexo
import QtQuick.Layouts

// A scouter's name and description, with a line for each of its limits.
VStack {
    spacing: 6

    Script { type: "TradeScoutPropertiesDisplay"; property list<Item> limits: [line0, line1, line2, line3, line4] }

    Heading { id: name; Layout.fillWidth: true; size: Theme.fontBody }
    Caption { id: description; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.Wrap; maximumLineCount: 2 }
    PropertyLine { id: line0 }
    PropertyLine { id: line1 }
    PropertyLine { id: line2 }
    PropertyLine { id: line3 }
    PropertyLine { id: line4 }

    component PropertyLine: Label { Layout.fillWidth: true; size: Theme.fontCaption; visible: false }
}
