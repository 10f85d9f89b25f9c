import Vexo
import QtQuick.Layouts

// Asks again before a valuable player is chosen for release.
DialogFrame {
    titleKey: "$M_PLAYERLIST_RELEASE_RECONFIRM_TITLE"

    Script { type: "PlayerReleaseConfirmationPopup" }

    PlayerCardContainer { id: playerCard; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 320; Layout.preferredHeight: 445 }
    PlayerClassNameDisplay { id: classNameDisplay; Layout.alignment: Qt.AlignHCenter }
    Card {
        padding: Theme.gap
        spacing: Theme.gapSmall

        HStack {
            Label { Layout.fillWidth: true; key: "$M_PLAYERLIST_RELEASE_RECONFIRM_VALUE"; color: Theme.muted }
            CurrencyDisplay { id: price; currency: "Bp"; size: Theme.fontSmall }
        }
        HStack {
            Label { Layout.fillWidth: true; key: "$M_PLAYERLIST_RELEASE_RECONFIRM_REWARD"; color: Theme.muted }
            CurrencyDisplay { id: reward; currency: "Bp"; size: Theme.fontSmall; color: Theme.gold }
        }
    }
    Paragraph { id: description; Layout.fillWidth: true; centered: true; color: Theme.muted }
    HStack {
        spacing: Theme.gap

        SecondaryButton { id: cancelButton; Layout.fillWidth: true; Layout.preferredWidth: 1; key: "$COMMON_CANCEL" }
        DangerButton { id: confirmButton; Layout.fillWidth: true; Layout.preferredWidth: 1; key: "$M_PLAYERLIST_RELEASE_POPUP_CONFIRM" }
    }
}
