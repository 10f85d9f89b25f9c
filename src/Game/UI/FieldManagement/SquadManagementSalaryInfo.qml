import Vexo

Label {
    property color defaultColor: Theme.text
    property color overCapColor: Theme.danger

    color: Theme.muted
    weight: Font.Bold

    Script { type: "SquadManagementSalaryInfo" }
}
