import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_CREATE_FIRST_TITLE"

    Script { type: "ClubTeamCreationConfirmationScreen" }

    HeroCard {
        Layout.fillHeight: true
        spacing: Theme.gapSmall

        TeamAndLeagueEmblemBar {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 520
            Layout.margins: Theme.gap
        }
        TeamNameBar {}
        TeamOVR {}
    }
    BestPlayersBar {}
    HStack {
        Layout.topMargin: Theme.gapSmall

        SecondaryButton { id: allTeamsButton; Layout.preferredWidth: 1; key: "$M_CREATE_BUTTON_ALLTEAM" }
        PrimaryButton { id: createButton; Layout.preferredWidth: 1; key: "$M_CREATE_FIRST_BUTTON" }
    }
}
