import Vexo
import QtQuick.Layouts

// One step of the mentality bar. While it is on, its name shows at the bar's right end.
Checkable {
    id: step

    property alias key: name.key

    Layout.fillWidth: true
    Layout.fillHeight: true
    group: parent

    Surface {
        anchors { topMargin: 56; leftMargin: 5; rightMargin: 5 }
        radius: 16
        color: step.isOn ? Theme.accent : Theme.raised
    }
    Label {
        id: name
        x: step.parent.width - step.x - width - 5
        size: Theme.fontSmall
        weight: Font.Bold
        color: Theme.accent
        visible: step.isOn
    }
}
