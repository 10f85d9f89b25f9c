import Vexo

HStack {
    spacing: Theme.gapSmall

    Script { type: "TopMainMenuButtonsBar" }
    Script { type: "SurveyButton" }

    QuickButton { id: userInfoButton; icon: "person"; key: "$M_HUB_PROFILE" }
    QuickButton { id: eventsButton; icon: "campaign"; key: "$M_HUB_PROMOTIONS" }
    QuickButton { id: surveyButton; icon: "poll"; key: "$M_HUB_SURVEYS"; visible: false }
    QuickButton {
        id: settingsButton
        icon: "settings"
        key: "$M_HUB_SETTINGS"

        RedDot { x: parent.width - width - Theme.gapSmall; y: Theme.gapSmall }
    }
}
