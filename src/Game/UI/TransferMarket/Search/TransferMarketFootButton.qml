import Vexo
import QtQuick.Layouts

// A foot of the weak-foot filter: its level in the accent once chosen, and the arrow of the levels' list, which points up
// while it is open.
SecondaryButton {
    id: button

    property bool chosen
    property bool expanded

    Layout.fillWidth: true
    icon: "directions_walk"
    textColor: chosen ? Theme.accent : Theme.text

    Icon {
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        name: button.expanded ? "expand_less" : "expand_more"
        size: 40
        color: button.expanded ? Theme.accent : Theme.muted
    }
}
