import Vexo

SalaryOverCapFrame {
    messageKey: "$M_SALARY_OVER_CAP_LEAVE"

    Script { type: "SalaryOverCapConfirmationPopup" }
}
