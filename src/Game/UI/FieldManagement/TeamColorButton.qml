import Vexo

PrimaryButton {
    // For the team of another user.
    property bool viewed

    key: "$M_SQUAD_TEAM_COLOURS"
    label.size: Theme.fontBody
    implicitHeight: 104

    Script { type: "TeamColorButton" }
}
