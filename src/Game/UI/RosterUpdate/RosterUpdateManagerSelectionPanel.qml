import Vexo

VStack {
    Script { type: "RosterUpdateManagerSelectionPanel" }

    RosterUpdateManagerItem {}
    // The wizard saves only the manager tapped here: a row lit for the team's present manager would look chosen
    // while the select button stays off.
    ManagerListPanel { id: managers; marksAppointed: false }
}
