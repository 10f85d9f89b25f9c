import Vexo
import QtQuick.Layouts

// A tab of the shop's strip: a pill, with a dot while it holds something not yet seen.
TabButton {
    id: button

    // Set by code.
    property bool marked
    // The room on both sides of the label together; the strip sets it.
    property real padding: 72

    Layout.fillWidth: false
    implicitWidth: label.implicitWidth + padding
    implicitHeight: 88
    // The pill shows the choice by its colour alone.
    underline.color: "transparent"

    AlertDot {
        anchors { right: parent.right; top: parent.top; margins: 6 }
        visible: button.marked
    }
}
