import Vexo

SecondaryButton {
    // For the team of another user.
    property bool viewed

    key: "$M_SQUAD_MANAGER"
    label.size: Theme.fontBody
    implicitWidth: 240
    implicitHeight: 104

    Script { type: "ManagerInfoButton" }
}
