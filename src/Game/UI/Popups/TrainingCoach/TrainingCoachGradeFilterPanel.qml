import Vexo
import QtQuick.Layouts

// The grade filter's panel: ten grades, of which one or two taps pick a range, over a clear background that closes it.
Item {
    id: frame

    property alias panel: panel
    property alias background: background
    property alias gradeButtons: gradeButtons
    property alias cancelButton: cancelButton
    property alias confirmButton: confirmButton
    property bool dark
    property real gapToButton: Theme.gapSmall

    anchors.fill: parent

    Pressable { id: background; anchors.fill: parent }
    FloatingPanel {
        id: panel
        x: Theme.margin
        y: parent.height / 3
        width: parent.width - 2 * Theme.margin
        height: content.implicitHeight + 2 * Theme.gap
        color: frame.dark ? Theme.background : Theme.raised

        ColumnLayout {
            id: content
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Overline { key: "$M_TR_COACH_GRADE_FILTER_TITLE" }
            Grid {
                id: gradeButtons
                Layout.fillWidth: true
                columns: 5
                spacing: Theme.gapSmall

                Repeater {
                    model: 10

                    Item {
                        property color outOfRangeBackground: Theme.card
                        property color outOfRangeText: Theme.muted
                        property color inRangeBackground: Theme.wash(Theme.accent, 0.3)
                        property color inRangeText: Theme.text
                        property color rangeEdgeBackground: Theme.accent
                        property color rangeEdgeText: Theme.ink

                        width: (gradeButtons.width - 4 * gradeButtons.spacing) / 5
                        height: 96

                        Script { type: "TrainingCoachGradeFilterButton" }

                        Rectangle { id: gradeBackground; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.card }
                        Label { id: gradeNumber; anchors.centerIn: parent; text: index + 1; weight: Font.Bold; size: Theme.fontHeading }
                        Pressable { id: gradeButton; anchors.fill: parent }
                    }
                }
            }
            HStack {
                // On the light panel the button takes the card's face, or it would have none of its own.
                SecondaryButton {
                    id: cancelButton
                    key: "$M_TR_COACH_FILTER_RESET"
                    icon: "restart_alt"
                    color: frame.dark ? Theme.raised : Theme.card
                    Layout.fillWidth: true
                }
                PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
            }
        }
    }
}
