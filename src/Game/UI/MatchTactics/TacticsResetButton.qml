import Vexo

SecondaryButton {
    key: "$M_TACTICS_RESET"
    icon: "undo"
    label.size: Theme.fontBody
    implicitHeight: 104
    interactable: false
}
