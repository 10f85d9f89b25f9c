import Vexo
import QtQuick.Layouts

// A mode's main screen: its own cards, then what both modes offer.
HubFrame {
    default property alias cards: cards.data
    property alias transferMarketButton: transferMarketButton
    property alias inboxButton: inboxButton

    page: ScrollColumn {
        id: scroll
        Layout.fillHeight: true

        VStack { id: cards }
        MainMenuNewsCenterBanner {}
        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            ScreenTile {
                id: squadButton
                screen: "SquadManagementScreen"
                icon: "people"
                key: "$M_HUB_SQUAD"
                detail.key: "$M_HUB_SQUAD_DETAIL"
            }
            MatchTacticsButton { id: tacticsButton; Layout.fillHeight: true }
            ScreenTile {
                id: challengeButton
                screen: "ChallengesScreen"
                icon: "flag"
                key: "$M_HUB_CHALLENGES"
                detail.key: "$M_HUB_CHALLENGES_DETAIL"
            }
            OfficialMatchRankingButton { id: rankingButton }
            // Either left alone by a switch that hides the other takes the whole row.
            TransferMarketButton { id: transferMarketButton; Layout.columnSpan: inboxButton.visible ? 1 : 2 }
            InboxButton { id: inboxButton; Layout.columnSpan: transferMarketButton.visible ? 1 : 2 }
        }
        TopMainMenuButtonsBar { id: quickButtons }
        WebClubButton { id: webClubButton; shouldOnlyUseOwnersData: true }
        Item {}
    }
}
