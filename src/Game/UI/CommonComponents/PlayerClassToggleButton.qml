import Vexo

ChoiceButton {
    id: button

    implicitWidth: 148
    implicitHeight: Theme.touch

    Script { type: "PlayerClassToggleButton" }

    Picture {
        id: playerClassIcon
        anchors { fill: parent; margins: 20 }
        opacity: button.interactable ? 1 : Theme.disabledOpacity
    }
}
