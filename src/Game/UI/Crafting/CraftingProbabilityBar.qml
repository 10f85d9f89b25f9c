import Vexo
import QtQuick.Layouts

HStack {
    id: bar

    property list<Item> bars: [first, second, third, fourth, fifth]
    // Set by code: the boosted chance reaches certainty.
    property bool full

    component Segment: Item {
        id: segment

        property real mainFill
        property real secondaryFill
        property alias text: barText.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 56

        Rectangle { anchors.fill: parent; radius: 12; color: Theme.line }
        Rectangle { width: parent.width * segment.secondaryFill; height: parent.height; radius: 12; color: Theme.gold }
        Rectangle { width: parent.width * segment.mainFill; height: parent.height; radius: 12; color: bar.full ? Theme.accent : Theme.blue }
        Label {
            id: barText
            anchors.centerIn: parent
            size: Theme.fontCaption
            weight: Font.Bold
            color: segment.mainFill > 0 || segment.secondaryFill > 0 ? Theme.ink : Theme.muted
        }
    }

    spacing: 8

    Script { type: "CraftingProbabilityBar" }

    Segment { id: first; text: "1" }
    Segment { id: second; text: "2" }
    Segment { id: third; text: "3" }
    Segment { id: fourth; text: "4" }
    Segment { id: fifth; text: "5" }
}
