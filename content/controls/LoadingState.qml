import Vexo
import QtQuick.Layouts

// Stands in for a list that is on its way.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 280

    Spinner { anchors.centerIn: parent }
}
