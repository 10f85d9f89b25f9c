import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_HUB_CHOOSE_TEAM"
    hasBack: false
    actions: [
        IconButton { id: secondPasswordButton; icon: "lock"; tint: Theme.muted; visible: false },
        LogoutButton { id: logoutButton }
    ]

    Script { type: "GameModeSelectionScreen"; property bool consumeAndroidBackButton: true }

    Card {
        HStack {
            Label { Layout.fillWidth: true; key: "$M_MAIN_TEAMVALUE"; color: Theme.muted }
            CurrencyDisplay { id: teamValue; size: Theme.fontHeading }
        }
    }
    ModeCard {
        id: fantasyTeamButton
        tone: Theme.heroTop
        modeKey: "$M_HUB_FANTASY_TEAM"
        descriptionKey: "$M_HUB_FANTASY_TEAM_DESCRIPTION"
        emblem: Item { id: divisionIconContainer; anchors.fill: parent }

        Title { id: divisionTitle; Layout.fillWidth: true; wrapMode: Text.Wrap }
        HStack {
            spacing: Theme.gapSmall

            Label { key: "$M_GROUPMGT_PLAYERLIST_SORT_SALARY"; color: Theme.wash(Theme.text, 0.75) }
            Label { id: fantasyTeamSalary; Layout.fillWidth: true; weight: Font.Bold }
        }
    }
    ModeCard {
        id: clubTeamButton
        tone: Theme.pitch
        modeKey: "$M_HUB_CLUB_TEAM"
        descriptionKey: "$M_HUB_CLUB_TEAM_DESCRIPTION"
        emblem: Picture { id: clubTeamLogo; anchors.fill: parent }

        Title { id: clubTeamName; Layout.fillWidth: true; wrapMode: Text.Wrap }
        Label { id: clubTeamLeague; Layout.fillWidth: true; color: Theme.wash(Theme.text, 0.75) }
    }
}
