import Vexo

// A tick box with its label. In a `group` it is round: a radio button.
Checkable {
    id: control

    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property bool animated: true
    // The box of one that takes no taps, whether ticked or not: the tick alone tells its state.
    property color inactiveColor: Theme.line

    implicitWidth: box.width + (label.text ? Theme.gap + label.implicitWidth : 0)
    implicitHeight: Math.max(96, label.implicitHeight)

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: control.group ? 30 : 16
        scale: control.pressed ? 0.9 : 1
        color: !control.interactable ? control.inactiveColor : control.isOn ? Theme.accent : "transparent"
        border { width: control.isOn || !control.interactable ? 0 : 4; color: Theme.faint }

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 48
            color: control.interactable ? Theme.ink : Theme.muted
            visible: fillAmount > 0
            fillAmount: control.isOn ? 1 : 0

            Behavior on fillAmount { enabled: control.animated; NumberAnimation { duration: Theme.transition } }
        }
    }
    Label {
        id: label
        anchors { left: box.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
        wrapMode: Text.Wrap
        opacity: control.interactable ? 1 : Theme.disabledOpacity
    }
}
