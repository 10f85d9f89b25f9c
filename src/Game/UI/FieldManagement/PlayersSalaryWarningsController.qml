import Vexo

// Put it inside the pitch, along whose bottom its tip shows.
Item {
    id: controller

    property Item field: parent
    property Item fieldGrid

    anchors.fill: parent

    Script { type: "PlayersSalaryWarningsController" }
    SubstituteSelectWarningTip { salaryWarningsController: controller }
}
