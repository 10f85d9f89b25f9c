import Vexo

// The stage of a craft's clip: the card swells, turns and flashes as the clip runs.
Item {
    id: stage

    default property alias content: holder.data
    // Set by code: the clip that plays and how far it has run.
    property string clip
    property real progress
    property real turn
    property real skipAnimationTiming: 2

    Script { type: "CraftingResultAnimationPlayer" }

    Rectangle {
        anchors.centerIn: parent
        width: holder.width * 1.3
        height: width
        radius: width / 2
        color: stage.clip === "Fail" ? Theme.danger : stage.clip === "Recover" ? Theme.blue : Theme.gold
        opacity: stage.clip === "" ? 0 : 0.35 * Math.sin(stage.progress * Math.PI)
    }
    Item {
        id: holder
        anchors.centerIn: parent
        // Leaves room below for the caption and the grade of a recovery.
        width: 360
        height: 500
        scale: stage.clip === "" ? 1 : 1 + (stage.clip === "Critical" ? 0.14 : 0.08) * Math.sin(stage.progress * Math.PI)
        transform: Rotation {
            origin.x: holder.width / 2
            axis { x: 0; y: 1; z: 0 }
            angle: stage.turn
        }
    }
    GradeIcon {
        id: gradeIcon
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: stage.clip === "Recover"
    }
}
