import Vexo

// A toast. It lies over screens and popups, and takes no taps.
Item {
    id: notification

    property bool isSuccess: true
    property string icon: isSuccess ? "check_circle" : "error"
    property real fromTop: height * 0.76 - pill.height
    property bool wide

    anchors.fill: parent
    z: 1300

    Script { type: "Notification" }

    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: notification.fromTop
        width: Math.min(notification.wide ? Infinity : row.implicitWidth + 2 * Theme.padding, notification.width - 2 * Theme.margin)
        height: row.implicitHeight + 2 * Theme.gapLarge
        radius: Theme.radius
        color: notification.isSuccess ? Theme.accent : Theme.danger
        border { width: 6; color: Theme.background }

        HStack {
            id: row
            x: Theme.padding
            y: Theme.gapLarge
            width: pill.width - 2 * x

            Icon { name: notification.icon; color: Theme.ink }
            Paragraph { id: message; weight: Font.Bold; color: Theme.ink }
        }

        NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick }
        NumberAnimation on scale { from: 0.92; to: 1; duration: Theme.transition; easing.type: Easing.OutBack }
    }
}
