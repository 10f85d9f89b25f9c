import Vexo

// Put it inside the pitch, along whose bottom its tip shows.
Item {
    property Item field: parent
    property Item fieldGrid

    anchors.fill: parent

    Script { type: "PlayersSalaryWarningsController" }
    WarningTip { id: tip; y: parent.height - height; key: "$M_SALARY_TIP_CANNOT_REPLACE" }
}
