import Vexo
import QtQuick.Layouts

// A tab of the shop's strip: a pill, with a dot after its label while it holds something not yet seen.
TabButton {
    id: button

    // Set by code.
    property bool marked
    // The room on both sides of the label together; the strip sets it.
    property real padding: 72
    // What the dot adds to the pill: itself and the gap that keeps it clear of the label, as a count stands beside a
    // tab's name.
    readonly property real markRoom: marked ? mark.width + Theme.gapSmall : 0

    Layout.fillWidth: false
    implicitWidth: label.implicitWidth + markRoom + padding
    implicitHeight: 88
    // The pill shows the choice by its colour alone.
    underline.color: "transparent"
    label.anchors.rightMargin: markRoom

    AlertDot {
        id: mark
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: button.padding / 2 }
        visible: button.marked
    }
}
