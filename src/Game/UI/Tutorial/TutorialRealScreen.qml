import Vexo
import QtQuick.Layouts

Item {
    id: screen

    readonly property rect hole: mask.visible ? Qt.rect(Math.round(maskParent.x + mask.x), Math.round(maskParent.y + mask.y), mask.width, mask.height)
                                              : Qt.rect(0, 0, 0, 0)

    component Shade: Rectangle { color: Theme.scrim }

    anchors.fill: parent

    Script { type: "TutorialRealScreen" }

    Shade { width: parent.width; height: screen.hole.top }
    Shade { y: screen.hole.bottom; width: parent.width; height: parent.height - y }
    Shade { y: screen.hole.top; width: screen.hole.left; height: screen.hole.height }
    Shade { x: screen.hole.right; y: screen.hole.top; width: parent.width - x; height: screen.hole.height }
    Item { id: textFit; anchors.fill: parent }
    Item {
        id: maskParent

        // Set by code.
        property bool fitsReferenceScreen

        anchors.centerIn: parent
        width: fitsReferenceScreen ? Math.min(screen.width, screen.height * 0.5625) : screen.width
        height: fitsReferenceScreen ? width / 0.5625 : screen.height

        Item {
            id: mask
            visible: false

            Rectangle {
                id: ring
                anchors { fill: parent; margins: -4 }
                radius: 16
                color: "transparent"
                border { width: 8; color: Theme.accent }
            }
            Icon {
                id: arrow

                // The arrow keeps to the gap between the target and its text, so that it covers neither; it lands
                // in the middle of that gap, coming from the text's side.
                readonly property bool isBelow: textBox.y > mask.y
                readonly property real gapStart: isBelow ? mask.height : textBox.y + textBox.height - mask.y
                readonly property real gapEnd: isBelow ? textBox.y - mask.y : 0
                readonly property real slack: Math.max(0, gapEnd - gapStart - height) / 2
                property real lift: 0

                anchors.horizontalCenter: parent.horizontalCenter
                y: (gapStart + gapEnd - height) / 2 + (isBelow ? 1 : -1) * slack * lift
                name: isBelow ? "keyboard_double_arrow_up" : "keyboard_double_arrow_down"
                size: Math.min(128, gapEnd - gapStart - 16)
                color: Theme.accent
                visible: textBox.visible && size >= 48
            }
        }
        Item {
            id: textBox
            width: 984
            height: panel.height + (mask.visible ? 0 : 2 * Theme.margin)
            visible: false

            FloatingPanel {
                id: panel
                width: parent.width
                height: column.implicitHeight + 2 * Theme.padding

                VStack {
                    id: column
                    x: Theme.padding
                    y: Theme.padding
                    width: parent.width - 2 * Theme.padding

                    Paragraph { id: stepText; lineHeight: 1.25 }
                    Overline { Layout.alignment: Qt.AlignRight; key: "$M_TUTORIAL_TAP"; color: Theme.accent }
                }
            }
        }
    }
    Pressable { id: fullScreenButton; anchors.fill: parent }
    Sequence { id: transitionIn }
    Sequence {
        id: reveal
        Step { target: ring; property: "opacity"; from: 0; to: 1 }
        Step { target: panel; property: "opacity"; from: 0; to: 1 }
        Step { target: arrow; property: "lift"; from: 0.8; to: 0; duration: 400; easing: Easing.OutBack }
    }
}
