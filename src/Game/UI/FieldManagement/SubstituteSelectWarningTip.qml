import Vexo

// Along its parent's bottom: name the pitch's salary warnings or a player list whose chosen bench card it speaks of.
Item {
    property Item salaryWarningsController
    property Item playerManagementTab

    anchors.fill: parent

    Script { type: "SubstituteSelectWarningTipController" }
    WarningTip { id: warningTip; y: parent.height - height; key: "$M_SALARY_TIP_CANNOT_REPLACE" }
}
