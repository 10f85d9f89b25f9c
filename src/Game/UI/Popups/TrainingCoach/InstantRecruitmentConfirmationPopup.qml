import Vexo
import QtQuick.Layouts

// Asks for the coaching points of a new slate of candidates at once.
DialogFrame {
    property color cpLabelEnoughColor: Theme.text
    property color cpLabelNotEnoughColor: Theme.danger

    titleKey: "$M_TR_COACH_RECRUIT_JUST_POPUP_TITLE"

    Script { type: "InstantRecruitmentConfirmationPopup" }

    Paragraph { id: description; centered: true }
    // What the slate costs, and beside it what is held, each on a line of its own so that neither reads as the other.
    Card {
        spacing: Theme.gapSmall

        ValueRow {
            key: "$M_TR_COACH_RECRUIT_JUST_POPUP_PRICE"
            Label { id: priceLabel; weight: Font.Bold; size: Theme.fontHeading }
        }
        ValueRow {
            id: heldCoachingPoints
            key: "$M_TR_COACH_RECRUIT_JUST_POPUP_HELD"
            CPCurrency { flush: true }
        }
    }
    Caption { id: stateText; color: Theme.muted; centered: true; Layout.fillWidth: true }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; icon: "bolt"; Layout.fillWidth: true }
    }
}
