import Vexo

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.stroke
    color: Theme.line
}
