import Vexo

// A short word or number on a pill.
Rectangle {
    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: Math.max(label.implicitWidth + 32, implicitHeight)
    implicitHeight: 48
    radius: 14
    color: Theme.accent

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.fontCaption
        weight: Font.Bold
        color: Theme.ink
    }
}
