import Vexo

ScreenFrame {
    hasHeader: false
    navigatesBack: false

    Script { type: "MatchFactsAndRewardsScreen"; property bool consumeAndroidBackButton: true }

    MatchScore {
        id: score
        matchEndScore: true
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroTop }
            GradientStop { position: 1; color: Theme.heroBottom }
        }

        Overline { id: endLabel; height: 56; color: Theme.text }
    }
    TabNavigation {
        TabButton { id: rewardsTab; key: "$M_MATCH_RESULT_TAB_REWARDS" }
        TabButton { id: factsTab; key: "$M_MATCH_HUD_TAB_FACTS" }
        TabButton { id: playersTab; key: "$M_MATCH_RESULT_TAB_PLAYERS" }
    }
    MatchEndRewards { visible: rewardsTab.underline.visible }
    ManagerModeMatchFacts { visible: factsTab.underline.visible }
    MatchPlayersFactsInfoDisplay { id: playersFacts; visible: playersTab.underline.visible }
    PrimaryButton { id: proceedButton; key: "$M_MATCH_CONTINUE" }
}
