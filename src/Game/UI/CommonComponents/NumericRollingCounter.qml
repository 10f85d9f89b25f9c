import Vexo

Row {
    id: counter

    property int digitCount: 3
    property int digitHeight: 88
    property real animationSpeed: 900
    property color color: Theme.text

    layoutDirection: Qt.RightToLeft

    Script { type: "NumericRollingCounter"; property Item digits: counter }

    Repeater {
        model: counter.digitCount

        Item {
            property alias digitColumn: digitColumn
            property alias blurOverlay: blurOverlay

            width: counter.digitHeight * 0.6
            height: counter.digitHeight
            clip: true

            // At rest the window is blank; the digits lie above it, 0 first.
            Item {
                id: digitColumn
                width: parent.width

                Repeater {
                    model: 10

                    Label {
                        y: -(index + 1) * height
                        width: digitColumn.width
                        height: counter.digitHeight
                        centered: true
                        text: index
                        size: height * 0.86
                        weight: Font.ExtraBold
                        color: counter.color
                    }
                }
            }
            Rectangle {
                id: blurOverlay
                anchors.fill: parent
                opacity: 0
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.card }
                    GradientStop { position: 0.5; color: Theme.wash(Theme.card) }
                    GradientStop { position: 1; color: Theme.card }
                }
            }
        }
    }
}
