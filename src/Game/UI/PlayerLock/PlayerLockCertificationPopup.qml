import Vexo

// The lock's PIN pad.
DialogFrame {
    id: popup

    spacing: Theme.gap

    Script { type: "PlayerLockCertificationPopup" }

    IconTile { Layout.alignment: Qt.AlignHCenter; name: "lock"; size: 112 }
    Paragraph { id: subtitle; Layout.fillWidth: true; Layout.minimumHeight: 100; centered: true; color: Theme.muted }
    ShuffledNumpad { id: numpad }
    PrimaryButton { id: singleButton; Layout.topMargin: Theme.gapSmall }
    HStack {
        Layout.topMargin: Theme.gapSmall
        spacing: Theme.gap

        SecondaryButton { id: leftButton; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Item { id: separator; implicitWidth: 0 }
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
