import Vexo
import QtQuick.Layouts

// A panel that stacks what it holds in a column.
Rectangle {
    default property alias content: column.data
    property alias column: column
    property alias spacing: column.spacing
    property int padding: Theme.padding

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: parent.padding
        spacing: Theme.gap
    }
}
