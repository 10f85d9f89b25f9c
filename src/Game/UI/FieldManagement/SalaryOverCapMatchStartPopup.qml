import Vexo

SalaryOverCapFrame {
    messageKey: "$M_SALARY_OVER_CAP_MATCH"
    cancelButton.visible: false

    Script { type: "SalaryOverCapMatchStartPopup" }
}
