import Vexo
import QtQuick.Layouts

Item {
    property Component dotTemplate: Pressable {
        id: dot

        property bool selected

        width: selected ? 72 : 44
        height: 56

        Script { type: "PageDot" }
        Behavior on width { NumberAnimation { duration: Theme.quick } }
        Rectangle { anchors.centerIn: parent; width: dot.width - 26; height: 18; radius: 9; color: dot.selected ? Theme.accent : Theme.faint }
    }

    Layout.fillWidth: true
    implicitWidth: dotsParent.implicitWidth
    implicitHeight: 56

    Script { type: "PageDotsBar" }

    Row { id: dotsParent; anchors.centerIn: parent; scale: Math.min(parent.width / Math.max(width, 1), 1) }
}
