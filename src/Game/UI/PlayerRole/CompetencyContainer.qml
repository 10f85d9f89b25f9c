import Vexo
import QtQuick.Layouts

// Five segments, the first ones filled to a level of skill.
HStack {
    Layout.fillWidth: false
    Layout.fillHeight: false
    spacing: 6

    Script {
        type: "CompetencyContainer"
        property list<Item> segments: [first, second, third, fourth, fifth]
        property color filledColor: Theme.accent
        property color emptyColor: Theme.line
    }

    Segment { id: first }
    Segment { id: second }
    Segment { id: third }
    Segment { id: fourth }
    Segment { id: fifth }

    component Segment: Rectangle {
        implicitWidth: 36
        implicitHeight: 14
        radius: 7
        color: Theme.line
    }
}
