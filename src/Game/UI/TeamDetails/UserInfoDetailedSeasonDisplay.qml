import Vexo
import QtQuick.Layouts

HeroCard {
    Script { type: "UserInfoDetailedSeasonDisplay" }

    HStack {
        spacing: Theme.padding

        Item { id: iconContainer; implicitWidth: 180; implicitHeight: 180 }
        VStack {
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Overline { id: seasonNumber; Layout.fillWidth: true; color: Theme.wash(Theme.text, 0.7) }
            Title { id: divisionTitle; Layout.fillWidth: true; wrapMode: Text.Wrap; maximumLineCount: 2 }
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapSmall

        ValueRow { id: stats; key: "$M_UESRINFO_SEASONRANK_RECORD" }
        ValueRow { id: accumulatedGoals; key: "$M_UESRINFO_SEASONRANK_GOAL" }
        ValueRow { id: winStreakContainer; key: "$M_UESRINFO_SEASONRANK_WINNING" }
        ValueRow { id: scoreContainer; key: "$M_UESRINFO_SEASONRANK_MOST_GOAL" }
        ValueRow { id: averageRatingTarvContainer; key: "$M_PROFILE_TARVO_RATE_TITLE" }
        ValueRow { id: officialMatchMomTarvContainer; key: "$M_PROFILE_TARVO_MOM_TITLE" }
        ValueRow { id: mostGoalsScoredTarvContainer; key: "$M_UESRINFO_SEASONRANK_MOST_GOAL" }
    }

    property alias winStreak: winStreakContainer
    property alias score: scoreContainer
    property alias averageRatingTarv: averageRatingTarvContainer
    property alias officialMatchMomTarv: officialMatchMomTarvContainer
    property alias mostGoalsScoredTarv: mostGoalsScoredTarvContainer
}
