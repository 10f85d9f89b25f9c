import Vexo
import QtQuick.Layouts

// A tab whose name is followed by the marks of what it holds (a crest, an icon, a count). The name and its marks stand
// together in the middle of the tab, whichever of the marks are shown; a narrow tab cuts the name, never the marks.
TabButton {
    id: tab

    default property alias marks: counters.data
    // Where the name starts: the name, the gap and the marks are centred as one, with the same room on either side, so
    // that a long count takes its room out of that room before it cuts the name.
    readonly property real nameStart: Math.max(Theme.gapSmall,
                                               (width - label.implicitWidth - Theme.gapSmall - counters.width) / 2)

    implicitWidth: label.implicitWidth + Theme.gapSmall + counters.width + 64
    implicitHeight: Theme.touch + 16
    label.anchors {
        leftMargin: nameStart
        rightMargin: Math.max(width - nameStart - label.implicitWidth, counters.width + Theme.gapSmall + nameStart)
    }

    HStack {
        id: counters
        anchors { left: tab.label.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: implicitWidth
        spacing: 8
    }
}
