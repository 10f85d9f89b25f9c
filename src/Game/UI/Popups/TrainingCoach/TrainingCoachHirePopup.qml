import Vexo
import QtQuick.Layouts

// Asks before a candidate is hired, with his price in coaching points.
DialogFrame {
    id: frame

    titleKey: "$M_TR_COACH_HIRE_POPUP_TITLE"

    Script { type: "TrainingCoachHirePopup"; property Item costLabel: price.label }

    CoachCard { id: coachInfoDisplay; Layout.alignment: Qt.AlignHCenter }
    // The price and the points held share the coaching point's picture, so each is named on a line of its own.
    Card {
        spacing: Theme.gapSmall

        ValueRow { id: price; key: "$M_TR_COACH_HIRE_POPUP_COST"; label.size: Theme.fontHeading }
        ValueRow {
            id: heldCoachingPoints
            key: "$M_TR_COACH_HIRE_POPUP_HELD"
            CPCurrency { flush: true }
        }
    }
    Paragraph { id: shortfallNotice; key: "$M_TR_COACH_HIRE_POPUP_LACK"; color: Theme.danger; centered: true; visible: false }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$M_TR_COACH_HIRE_POPUP_CONFIRM"; icon: "person_add"; Layout.fillWidth: true }
    }
}
