import Vexo
import QtQuick.Layouts

RosterUpdateFrame {
    id: screen

    property bool hasFailed

    Script { type: "RosterUpdateIntroScreen" }

    Spacer {}
    RosterUpdateHalo {
        id: halo
        Layout.fillHeight: false
        implicitHeight: 640

        Icon { id: ball; anchors.centerIn: parent; name: "sports_soccer"; size: 280; color: Theme.accent }
    }
    VStack {
        id: words
        Layout.fillHeight: false
        Layout.topMargin: Theme.margin

        Overline { Layout.fillWidth: true; centered: true; key: "$M_ROSTERUPDATE_INTRO_OVERLINE"; color: Theme.accent }
        Paragraph { centered: true; key: "$M_ROSTERUPDATE_INTRO_TITLE"; size: Theme.fontDisplay; weight: Font.ExtraBold; lineHeight: 1 }
        Paragraph { centered: true; key: "$M_ROSTERUPDATE_INTRO_DESC"; color: Theme.muted }
    }
    Spacer {}
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_RETRY"; visible: screen.hasFailed }

    Sequence {
        id: introAnimation
        Step { target: halo; property: "scale"; from: 0.7; to: 1; duration: 700; easing: Easing.OutBack }
        Step { target: ball; property: "rotation"; from: -360; to: 0; duration: 2800 }
    }
}
