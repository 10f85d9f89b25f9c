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

                    HStack {
                        Layout.fillWidth: true

                        // The arrow stays inside the panel, on the side facing the target: the gap between the
                        // target and the text shows the dimmed screen, whose labels it would cover.
                        Icon {
                            id: arrow

                            readonly property bool isBelow: textBox.y > mask.y

                            Layout.alignment: Qt.AlignTop
                            name: isBelow ? "keyboard_double_arrow_up" : "keyboard_double_arrow_down"
                            size: 64
                            color: Theme.accent
                            visible: mask.visible
                        }
                        Paragraph { id: stepText; Layout.fillWidth: true; lineHeight: 1.25 }
                    }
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
        Step { target: arrow; property: "opacity"; from: 0; to: 1 }
    }
}
