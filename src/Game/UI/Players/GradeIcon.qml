import Vexo

Item {
    implicitWidth: 83
    implicitHeight: 48

    Script { type: "GradeIcon" }

    Picture { id: background; anchors.fill: parent }
    Picture { id: level; anchors.fill: parent }
}
