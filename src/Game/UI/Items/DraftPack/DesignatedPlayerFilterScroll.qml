import Vexo

Item {
    anchors.fill: parent

    Script { type: "DesignatedPlayerFilterScroll" }

    SortersBar { id: signBar; anchors { top: parent.top; bottom: parent.bottom; right: parent.right } }
}
