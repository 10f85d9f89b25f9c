import Vexo
import QtQuick.Layouts

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.stroke
    color: Theme.line
}
