import Vexo
import QtQuick.Layouts

// The coach who has just joined the staff, and where to go next.
DialogFrame {
    titleKey: "$M_TR_COACH_HIRE_SUCCESS_POPUP_TITLE"

    Script { type: "TrainingCoachHireSuccessPopup" }

    CoachCard { id: coachInfoDisplay; Layout.alignment: Qt.AlignHCenter }
    Paragraph { key: "$M_TR_COACH_HIRE_SUCCESS_POPUP_DESC"; color: Theme.muted; centered: true }
    HStack {
        SecondaryButton { id: toManageButton; key: "$M_TR_COACH_HIRE_FAIL_POPUP_MANAGE"; Layout.fillWidth: true }
        PrimaryButton { id: toAssignButton; key: "$M_TR_COACH_HIRE_SUCCESS_POPUP_ASSIGN"; Layout.fillWidth: true }
    }
}
