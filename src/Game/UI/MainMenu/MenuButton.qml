import Vexo
import QtQuick.Layouts

// A tab of the bottom menu.
Pressable {
    id: button

    // The name of a `MenuTab`.
    property string tab
    property alias icon: glyph.name
    property alias key: label.key
    property bool selected
    property color tint: selected ? Theme.accent : pressed ? Theme.text : Theme.muted

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: Theme.touch

    Script { type: "MenuButton" }

    Behavior on tint { ColorAnimation { duration: Theme.transition } }

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.selected ? 24 : (button.height - height) / 2
        size: 64
        color: button.tint

        Behavior on y { NumberAnimation { duration: Theme.transition; easing.type: Easing.OutCubic } }
    }
    // Only the chosen tab names itself.
    Label {
        id: label
        visible: button.selected
        y: 104
        width: parent.width
        centered: true
        size: Theme.fontCaption
        weight: Font.DemiBold
        color: button.tint
    }
}
