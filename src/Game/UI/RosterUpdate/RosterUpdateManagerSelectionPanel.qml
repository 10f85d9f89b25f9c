import Vexo

VStack {
    Script { type: "RosterUpdateManagerSelectionPanel" }

    RosterUpdateManagerItem {}
    ManagerListPanel { id: managers; marksAppointed: false }
}
