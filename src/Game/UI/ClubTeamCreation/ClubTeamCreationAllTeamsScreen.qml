import Vexo

ScreenFrame {
    titleKey: "$M_CREATE_TITLE_ALLTEAM"

    Script { type: "ClubTeamCreationAllTeamsScreen" }

    component PickerStep: VStack {
        property alias key: caption.key

        Layout.preferredWidth: 1
        spacing: Theme.gapSmall

        HStack {
            spacing: 0

            Overline { id: caption }
            Icon { name: "expand_more"; size: 40; color: Theme.muted }
            Spacer {}
        }
    }

    HStack {
        PickerStep { key: "$M_TRANSFER_MARKET_NATIONALITY"; BigFilterButton { id: countriesButton; icon: "flag" } }
        PickerStep { key: "$M_TRANSFER_MARKET_LEAGUE"; BigFilterButton { id: leaguesButton; icon: "emoji_events" } }
        PickerStep { key: "$M_TRANSFER_MARKET_TEAM"; BigFilterButton { id: clubsButton; icon: "shield" } }
    }
    HeroCard {
        Layout.fillHeight: true

        TeamNameBar { centered: false }
        HStack {
            Layout.fillHeight: true

            TeamOVR { centered: false; Layout.alignment: Qt.AlignLeft | Qt.AlignBottom }
            TeamAndLeagueEmblemBar { Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
    BestPlayersBar {}
    HStack {
        Layout.topMargin: Theme.gapSmall

        SecondaryButton { id: carouselButton; Layout.preferredWidth: 1; key: "$M_CREATE_BUTTON_SUGGESTED" }
        PrimaryButton { id: confirmationButton; Layout.preferredWidth: 1; key: "$COMMON_CONFIRM" }
    }
}
