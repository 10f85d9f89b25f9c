import Vexo

// Hangs from the lower edge of the gauge.
FloatingPanel {
    default property alias content: column.data

    anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: -Theme.gap }
    width: 760
    height: column.implicitHeight + 2 * Theme.gapLarge
    visible: false

    VStack { id: column; anchors { fill: parent; margins: Theme.gapLarge } spacing: Theme.gapSmall }
}
