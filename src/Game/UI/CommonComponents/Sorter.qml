import Vexo
import QtQuick.Layouts

// Give the one that sorts ascending by default `isOn: true`, so that its first tap flips the order.
Checkable {
    id: sorter

    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias icon: image.name
    // 1 while it sorts ascending, -1 descending, 0 while another sorts.
    property int direction

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + 96
    implicitHeight: 88
    group: parent

    Script { type: "Sorter" }

    Surface {
        radius: Theme.radiusSmall
        color: sorter.direction ? Theme.raised : "transparent"

        RowLayout {
            anchors.centerIn: parent
            spacing: 6

            Icon { id: image; size: 40; color: label.color; visible: !isEmpty }
            Label {
                id: label
                Layout.maximumWidth: Math.max(sorter.width - 56, 0)
                size: Theme.fontCaption
                weight: Font.Bold
                color: sorter.direction ? Theme.text : Theme.muted
            }
            Icon {
                name: sorter.direction > 0 ? "arrow_upward" : sorter.direction < 0 ? "arrow_downward" : "unfold_more"
                size: 34
                color: sorter.direction ? Theme.accent : Theme.faint
            }
        }
    }
}
