import Vexo
import QtQuick.Layouts

RosterUpdateFrame {
    Script { type: "RosterUpdateFinalScreen" }

    RosterUpdateHalo { icon: "emoji_events"; tint: Theme.gold }
    Paragraph { key: "$M_ROSTERUPDATE_SCREEN_DONE_TITLE"; centered: true; size: Theme.fontDisplay; weight: Font.ExtraBold; lineHeight: 1 }
    HeroCard {
        HStack {
            CurrencyIcon { currency: "Bp"; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
            Paragraph { id: rewardInfoText; size: Theme.fontButton; weight: Font.Bold }
        }
    }
    Card {
        spacing: Theme.gapLarge

        HStack {
            spacing: Theme.gapLarge

            Picture { id: clubTeamImage; Layout.preferredWidth: 170; Layout.preferredHeight: 170 }
            VStack {
                Layout.fillHeight: false
                spacing: 8

                Heading { key: "$M_ROSTERUPDATE_STEP_CLUB" }
                Paragraph { id: clubText; size: Theme.fontSmall; color: Theme.muted }
            }
        }
        Divider {}
        HStack {
            spacing: Theme.gapLarge

            Picture { id: nationalTeamImage; Layout.preferredWidth: 170; Layout.preferredHeight: 170 }
            VStack {
                Layout.fillHeight: false
                spacing: 8

                Heading { key: "$M_ROSTERUPDATE_STEP_FANTASY" }
                Paragraph { id: nationalText; size: Theme.fontSmall; color: Theme.muted }
            }
            HintButton {
                id: tooltipButton

                // From its top edge, up and to the left: clear of the button below.
                property int hintOnBoundsPosition: 1
                property int hintDirection: 1

                Layout.alignment: Qt.AlignBottom
                Layout.margins: -20
            }
        }
    }
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_START" }
}
