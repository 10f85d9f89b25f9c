import Vexo
import QtQuick.Layouts

// One step of locking a card, or how a step ended.
DialogFrame {
    id: popup

    Script { type: "PlayerLockInfoPopup" }

    IconTile { Layout.alignment: Qt.AlignHCenter; name: "lock"; size: 112 }
    Paragraph { id: description; Layout.fillWidth: true; centered: true; color: Theme.muted }
    Card {
        id: waitingSection
        padding: Theme.gap

        HStack {
            Icon { name: "schedule"; size: 44; color: Theme.gold }
            Label { id: waitingLabel; Layout.fillWidth: true; color: Theme.muted }
            Label { id: waitingValue; weight: Font.Bold }
        }
    }
    HStack {
        id: buttons
        Layout.topMargin: Theme.gapSmall
        spacing: Theme.gap

        SecondaryButton { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        PrimaryButton { id: confirmButton; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }

}
