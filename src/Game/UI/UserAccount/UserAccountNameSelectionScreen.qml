import Vexo
import QtQuick.Layouts

ScreenFrame {
    hasBack: false
    titleKey: "$M_OWNER_CREATION_TITLE"
    actions: LogoutButton { id: logoutButton }
    backdrop: Picture { anchors.fill: parent; source: "brand/stadium"; fillMode: Picture.Crop; opacity: 0.35 }

    Script { type: "UserAccountNameSelectionScreen" }

    // The owner's pass, which fills in as the name is typed.
    HeroCard {
        padding: Theme.margin

        HStack {
            spacing: Theme.padding

            VStack {
                spacing: Theme.gapSmall

                Overline { key: "$M_OWNER_CREATION_PASS"; color: Theme.gold }
                Label {
                    Layout.fillWidth: true
                    text: nameInput.editor.text || "· · · ·"
                    size: Theme.fontDisplay
                    weight: Font.ExtraBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontBody
                }
                Caption { Layout.fillWidth: true; key: "$M_OWNER_CREATION_PASS_DESC"; color: Theme.wash(Theme.text, 0.7) }
            }
            Picture { source: "brand/emblem"; implicitWidth: 204; implicitHeight: 240 }
        }
    }
    Card {
        Heading { Layout.fillWidth: true; key: "$M_OWNER_CREATION_QUESTION" }
        Paragraph { key: "$M_OWNER_CREATION_DESC"; size: Theme.fontSmall; color: Theme.muted }
        TextField { id: nameInput; Layout.topMargin: Theme.gapSmall; key: "$M_OWNER_CREATION_PLACEHOLDER"; icon: "person" }
        HStack {
            id: verdict

            property bool accepted
            property bool refused
            readonly property color tone: accepted ? Theme.accent : refused ? Theme.danger : Theme.muted

            spacing: Theme.gapSmall

            Icon { name: verdict.accepted ? "check_circle" : verdict.refused ? "error" : "info"; size: 40; color: verdict.tone }
            Paragraph { id: statusText; size: Theme.fontSmall; color: verdict.tone }
        }
    }
    Spacer {}
    PrimaryButton { id: createButton; key: "$M_OWNER_CREATION_BUTTON" }
}
