import Vexo
import QtQuick.Layouts

// Asks before a candidate is hired, with his price in coaching points.
DialogFrame {
    id: frame

    titleKey: "$M_TR_COACH_HIRE_POPUP_TITLE"

    Script { type: "TrainingCoachHirePopup"; property Item costLabel: confirmButton.label }

    CoachCard { id: coachInfoDisplay; Layout.alignment: Qt.AlignHCenter }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        Caption { key: "$M_TR_COACH_HIRE_POPUP_COST"; color: Theme.muted }
        CPCurrency {}
    }
    Paragraph { id: shortfallNotice; key: "$M_TR_COACH_HIRE_POPUP_LACK"; color: Theme.danger; centered: true; visible: false }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; icon: "person_add"; Layout.fillWidth: true }
    }
}
