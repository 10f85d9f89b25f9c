import Vexo
import QtQuick.Layouts

// How much of the card's value BP protection covers: a step down, the percentage, which takes a typed number, and
// a step up.
HStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "CraftBpProtectionPercentageSlider" }

    StepButton { id: decrementButton; icon: "remove" }
    Pressable {
        id: inputField
        Layout.fillWidth: true
        implicitHeight: 88

        Surface {
            radius: Theme.radius
            color: Theme.raised
            border { width: 2; color: inputField.enabled ? Theme.accent : Theme.line }

            Label {
                id: valueText
                anchors.centerIn: parent
                size: Theme.fontHeading
                weight: Font.Bold
                color: inputField.enabled ? Theme.text : Theme.muted
            }
        }
    }
    StepButton { id: incrementButton; icon: "add" }
}
