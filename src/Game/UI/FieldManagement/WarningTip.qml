import Vexo

// Floats in the middle of its parent's width.
FloatingPanel {
    property alias key: label.key
    // Set by code.
    property bool shown

    x: (parent.width - width) / 2
    z: 10
    width: Math.min(row.implicitWidth + 2 * Theme.gapLarge, parent.width)
    height: row.implicitHeight + 2 * Theme.gap
    border.color: Theme.danger
    opacity: shown ? 1 : 0
    visible: opacity > 0

    Script { type: "WarningTip" }
    Behavior on opacity { NumberAnimation { duration: Theme.transition } }

    HStack {
        id: row
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }

        SalaryWarningIcon {}
        Paragraph { id: label; size: Theme.fontSmall; weight: Font.DemiBold }
    }
}
