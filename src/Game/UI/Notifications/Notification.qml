import Vexo

// A toast. It lies over screens and popups, and takes no taps.
Rectangle {
    id: notification

    property bool isSuccess: true
    property string icon: isSuccess ? "check_circle" : "error"
    property real fromTop: parent.height * 0.76 - height

    x: (parent.width - width) / 2
    y: fromTop
    z: 1300
    width: Math.min(row.implicitWidth + 2 * Theme.padding, parent.width - 2 * Theme.margin)
    height: row.implicitHeight + 2 * Theme.gapLarge
    radius: Theme.radius
    color: isSuccess ? Theme.accent : Theme.danger

    Script { type: "Notification" }

    HStack {
        id: row
        x: Theme.padding
        y: Theme.gapLarge
        width: parent.width - 2 * x

        Icon { name: notification.icon; color: Theme.ink }
        Paragraph { id: message; weight: Font.Bold; color: Theme.ink }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick }
    NumberAnimation on scale { from: 0.92; to: 1; duration: Theme.transition; easing.type: Easing.OutBack }
}
