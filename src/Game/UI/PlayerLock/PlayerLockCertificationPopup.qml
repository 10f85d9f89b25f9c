import Vexo
import QtQuick.Layouts

// The lock's PIN pad.
DialogFrame {
    id: popup

    spacing: Theme.gap

    Script { type: "PlayerLockCertificationPopup" }

    IconTile { Layout.alignment: Qt.AlignHCenter; name: "lock"; size: 112 }
    Paragraph { id: subtitle; Layout.fillWidth: true; Layout.minimumHeight: 100; centered: true; color: Theme.muted }
    ShuffledNumpad { id: numpad }
    PrimaryButton { id: singleButton; Layout.topMargin: Theme.gapSmall }
    // Shown with the pair of buttons, and out of the way with them, so that the popup keeps to its content.
    HStack {
        id: separator
        Layout.topMargin: Theme.gapSmall
        spacing: Theme.gap

        SecondaryButton { id: leftButton; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        PrimaryButton { id: rightButton; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }

    Pressable {
        id: loadingOverlay
        parent: popup
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Spinner { anchors.centerIn: parent }
    }

}
