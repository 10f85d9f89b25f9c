import Vexo
import QtQuick.Layouts

StartPanel {
    Script { type: "PublisherLoginScreen" }

    Spinner { id: busy; Layout.alignment: Qt.AlignHCenter; size: 64 }
    HStack {
        id: terms
        visible: false

        CheckBox { id: policyToggle }
        Paragraph { id: policyText; size: Theme.fontCaption; links: true }
    }
    PrimaryButton { id: loginButton; key: "$M_LOGIN_BUTTON"; icon: "sports_soccer"; visible: false }
    SecondaryButton { id: guestLoginButton; key: "$M_LOGIN_GUEST_BUTTON"; visible: false }
    StartScreenOverrides { id: overrides; visible: false }
    HStack {
        Layout.topMargin: Theme.gapLarge

        Caption { id: appVersion; Layout.fillWidth: true; size: Theme.fontCaption }
        Caption { id: resVersion; size: Theme.fontCaption }
    }
}
