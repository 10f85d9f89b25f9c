import Vexo

SalaryOverCapFrame {
    messageKey: "$M_SALARY_OVER_CAP_SAVE"

    Script { type: "SalaryOverCapInSquadManagementConfirmationPopup" }
}
