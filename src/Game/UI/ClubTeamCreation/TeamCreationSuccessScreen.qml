import Vexo
import QtQuick.Layouts

ScreenFrame {
    hasHeader: false
    backdrop: [
        Picture { anchors.fill: parent; source: "brand/halo"; fillMode: Picture.Crop },
        Picture {
            id: confetti
            // Code keeps it falling and swaying on game time.
            property real fall
            property real sway

            x: sway
            y: -parent.height / 7 + fall
            width: parent.width
            height: parent.height
            source: "brand/confetti"
            fillMode: Picture.Crop
        }
    ]

    Script { type: "TeamCreationSuccessScreen" }

    Spacer {}
    Item {
        Layout.fillWidth: true
        implicitHeight: 640

        Picture { id: clubImage; anchors.centerIn: parent; width: 520; height: 520 }
    }
    Overline { id: title; Layout.fillWidth: true; centered: true; size: Theme.fontBody; color: Theme.gold; key: "$M_CREATE_SUCCESS_TITLE" }
    Paragraph { id: clubName; centered: true; size: 92; weight: Font.ExtraBold; lineHeight: 1 }
    Paragraph { id: subtitle; Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin; centered: true; color: Theme.muted; key: "$M_CREATE_SUCCESS_TEXT" }
    Spacer {}
    PrimaryButton { id: continueButton; key: "$M_CREATE_SUCCESS_START" }

    Sequence {
        id: celebration
        Step { target: clubImage; property: "scale"; from: 0.4; to: 1; duration: 450; easing: Easing.OutBack }
        Step { target: clubImage; property: "opacity"; from: 0; to: 1 }
        Step { target: confetti; property: "fall"; from: -240; to: 0; duration: 900 }
        Step { target: confetti; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
}
