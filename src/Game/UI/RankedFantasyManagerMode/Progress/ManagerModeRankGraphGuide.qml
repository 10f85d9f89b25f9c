import Vexo

// Covers the graph, and stands its tag above it.
Item {
    id: guide

    property real across
    property real up

    anchors.fill: parent

    Script { type: "ManagerModeRankGraphGuide" }

    Rectangle {
        id: line
        x: guide.width * guide.across - 1
        y: -90
        width: 2
        height: guide.height - y
        color: Theme.wash(Theme.accent, 0.6)
    }
    Rectangle {
        x: line.x - 13
        y: guide.height * (1 - guide.up) - 14
        width: 28
        height: 28
        radius: 14
        color: Theme.accent
    }
    Card {
        x: Math.min(line.x - width / 2, guide.width - width + Theme.gap)
        y: line.y - height
        padding: 16
        radius: Theme.radiusSmall
        color: Theme.raised

        HStack {
            Label { id: divisionLabel; size: Theme.fontCaption; weight: Font.Bold; color: Theme.accent }
            Label { id: winsDrawsLosesLabel; size: Theme.fontCaption }
        }
    }
}
