import Vexo
import QtQuick.Layouts

Item {
    id: row

    property real progress
    property bool isToLeft
    property bool hasData

    Layout.fillWidth: true
    implicitHeight: 90

    Script { type: "ManagerModeMatchFactsScrollItem" }

    Label { id: leftText; y: 14; weight: Font.Bold }
    Caption { id: factName; y: 18; width: parent.width; centered: true; size: Theme.fontCaption }
    Label { id: rightText; y: 14; anchors.right: parent.right; weight: Font.Bold }
    ProgressBar {
        y: 68
        visible: row.hasData
        width: parent.width
        height: 10
        rotation: row.isToLeft ? 0 : 180
        fillAmount: row.progress
        color: row.isToLeft ? Theme.blue : Theme.danger
    }
}
