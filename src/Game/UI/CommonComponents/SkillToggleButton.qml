import Vexo

ChoiceButton {
    id: button

    property int stars

    Script { type: "SkillToggleButton" }

    Row {
        anchors.centerIn: parent

        Repeater {
            model: button.stars
            Icon { name: "star"; size: Math.min(44, (button.width - Theme.gap) / Math.max(button.stars, 1)); color: Theme.gold }
        }
    }
}
