import Vexo
import QtQuick.Layouts

HStack {
    id: slider

    property alias key: caption.key
    property int segments: 10
    // Set by code.
    property int value: 1
    property bool changed
    readonly property color tint: changed ? Theme.gold : Theme.accent

    spacing: 0

    Script { type: "SegmentedSlider" }

    Label { id: caption; Layout.preferredWidth: 290; size: Theme.fontSmall; color: Theme.muted }
    Arrow { id: leftArrow; icon: "chevron_left"; opacity: slider.value > 1 ? 1 : 0 }
    Item {
        id: bar

        readonly property int dragAxis: Qt.Horizontal

        Layout.fillWidth: true
        implicitHeight: 96

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Repeater {
                model: slider.segments

                Rectangle {
                    width: (bar.width + row.spacing) / slider.segments - row.spacing
                    height: 32
                    radius: 8
                    color: index < slider.value ? slider.tint : Theme.line

                    Behavior on color { ColorAnimation { duration: Theme.quick } }
                }
            }
        }
    }
    Arrow { id: rightArrow; icon: "chevron_right"; opacity: slider.value < slider.segments ? 1 : 0 }
    Label { id: valueDisplay; Layout.preferredWidth: 56; horizontalAlignment: Text.AlignRight; text: slider.value; size: Theme.fontButton; weight: Font.Bold; color: slider.changed ? Theme.gold : Theme.text }

    component Arrow: IconButton {
        implicitWidth: 80
        implicitHeight: 96
        tint: Theme.muted
    }
}
