import Vexo
import QtQuick.Layouts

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

    component PickerTile: BigFilterButton {
        label { size: Theme.fontCaption; wrapMode: Text.Wrap; maximumLineCount: 2; height: 72; anchors.bottomMargin: Theme.gapSmall }
    }

    HStack {
        PickerStep { key: "$M_TRANSFER_MARKET_NATIONALITY"; PickerTile { id: countriesButton; icon: "flag" } }
        PickerStep { key: "$M_TRANSFER_MARKET_LEAGUE"; PickerTile { id: leaguesButton; icon: "emoji_events" } }
        PickerStep { key: "$M_TRANSFER_MARKET_TEAM"; PickerTile { id: clubsButton; icon: "shield" } }
    }
    HeroCard {
        Layout.fillHeight: true
        spacing: Theme.gapSmall

        HStack {
            Layout.fillHeight: true
            spacing: Theme.gapLarge

            TeamAndLeagueEmblemBar { Layout.preferredWidth: 320; Layout.fillHeight: true }
            TeamNameBar { centered: false; size: 64 }
        }
        TeamOVR {}
    }
    BestPlayersBar {}
    HStack {
        Layout.topMargin: Theme.gapSmall

        SecondaryButton { id: carouselButton; Layout.preferredWidth: 1; key: "$M_CREATE_BUTTON_SUGGESTED" }
        PrimaryButton { id: confirmationButton; Layout.preferredWidth: 1; key: "$COMMON_CONFIRM" }
    }
}
