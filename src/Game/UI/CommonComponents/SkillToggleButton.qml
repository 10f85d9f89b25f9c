import Vexo

// Every choice draws its stars at one size: the five-star choice grows to hold them.
ChoiceButton {
    id: button

    property int stars
    readonly property int starSize: 44

    implicitWidth: Math.max(200, stars * starSize + 2 * Theme.gap)

    Script { type: "SkillToggleButton" }

    Row {
        id: starRow
        anchors.centerIn: parent

        Repeater {
            model: button.stars
            Icon { name: "star"; size: button.starSize; color: Theme.gold }
        }
    }
}
