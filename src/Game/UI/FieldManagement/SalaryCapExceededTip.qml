import Vexo

// Its tip shows along the top of its parent.
Item {
    anchors.fill: parent

    Script { type: "SalaryCapExceededTipController" }
    WarningTip { id: tip; key: "$M_SALARY_TIP_OVER_CAP" }
}
