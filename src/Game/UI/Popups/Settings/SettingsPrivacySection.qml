import Vexo
import QtQuick.Layouts

// Who the user is: the platform's account, the club and the version of the game and its content.
Card {
    color: Theme.raised

    Script { type: "PrivacySection" }

    Item {
        id: publisherIdRow
        Layout.fillWidth: true
        implicitHeight: Math.max(publisherIdText.implicitHeight, guestBindButton.implicitHeight)

        Label { id: publisherIdText; anchors.verticalCenter: parent.verticalCenter }
        TextButton { id: guestBindButton; key: "$M_OPTION_GUEST_BIND"; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { id: userIdText }
    Label { id: versionText; color: Theme.muted; size: Theme.fontSmall }
}
