import Vexo
import QtQuick.Layouts

DialogFrame {
    hasClose: false
    Script { type: "UncertainOutcomePopup" }

    HStack {
        spacing: Theme.gapLarge

        Spinner { id: spinner }
        Paragraph { id: text; Layout.fillWidth: true; size: Theme.fontButton; color: Theme.muted }
    }
    HStack {
        Layout.topMargin: Theme.gapSmall

        PrimaryButton { id: confirmButton; Layout.fillWidth: true }
    }
}
