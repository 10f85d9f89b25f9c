import Vexo

Item {
    anchors.fill: parent

    Script { type: "ClubTeamCreationScroll" }

    SortersBar { id: signBar; anchors { top: parent.top; bottom: parent.bottom; right: parent.right } }
}
