import Vexo

// Whether a row's condition is still in progress or completed.
Item {
    implicitWidth: 48
    implicitHeight: 48

    Script { type: "AgentSystemConditionProgress" }

    Icon { id: progressIcon; anchors.centerIn: parent; name: "pending"; color: Theme.muted }
    Icon { id: completedIcon; anchors.centerIn: parent; name: "check_circle"; color: Theme.accent }
}
