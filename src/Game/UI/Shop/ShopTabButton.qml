import Vexo
import QtQuick.Layouts

// A tab of the shop's strip: a pill, with a dot while it holds something not yet seen.
TabButton {
    id: button

    // Set by code.
    property bool marked

    Layout.fillWidth: false
    implicitWidth: label.implicitWidth + 72
    implicitHeight: 88
    // The pill shows the choice by its colour alone.
    underline.color: "transparent"

    AlertDot {
        anchors { right: parent.right; top: parent.top; margins: 6 }
        visible: button.marked
    }
}
