import Vexo
import QtQuick.Layouts

// One bound of the craft-level filter: its level, and the arrow of the levels' list, which points up while it is open.
Pressable {
    id: button

    property bool expanded
    readonly property alias grade: level

    Layout.fillWidth: true
    implicitHeight: 96

    Surface { radius: Theme.radius; color: Theme.raised }
    RowLayout {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Grade2 { id: level; enabled: false; dimmable: false; implicitWidth: 104; implicitHeight: 60 }
        Icon { name: button.expanded ? "expand_less" : "expand_more"; size: 40; color: button.expanded ? Theme.accent : Theme.muted }
    }
}
