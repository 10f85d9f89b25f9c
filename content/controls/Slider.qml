import Vexo
import QtQuick.Layouts

// Without `interactable` it has no knob: a progress bar with a range.
Item {
    id: slider

    property real value
    property real minValue
    property real maxValue: 1
    property bool wholeNumbers
    property bool interactable: true
    property alias color: bar.color
    readonly property int dragAxis: Qt.Horizontal

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: interactable ? 96 : bar.implicitHeight

    ProgressBar {
        id: bar
        anchors.centerIn: parent
        width: parent.width - (slider.interactable ? knob.width : 0)
        fillAmount: slider.maxValue > slider.minValue ? (slider.value - slider.minValue) / (slider.maxValue - slider.minValue) : 0
    }
    Rectangle {
        id: knob
        x: bar.fillAmount * bar.width
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: 28
        scale: area.pressed ? 1.15 : 1
        color: Theme.text
        visible: slider.interactable
    }
    MouseArea {
        id: area

        function follow(mouse) {
            const share = Math.max(0, Math.min((mouse.x - bar.x) / bar.width, 1))
            const exact = slider.minValue + share * (slider.maxValue - slider.minValue)
            slider.value = slider.wholeNumbers ? Math.round(exact) : exact
        }

        anchors.fill: parent
        enabled: slider.interactable
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)
    }
}
