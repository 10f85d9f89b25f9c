import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "MatchEndRewards" }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        MatchEndRewardsItem { id: point; icon: "emoji_events"; tint: Theme.gold; key: "$M_MATCH_REWARD_POINTS" }
        MatchEndRewardsItem { id: experience; icon: "trending_up"; key: "$M_MATCH_REWARD_EXPERIENCE" }
        MatchEndRewardsItem { id: pay; icon: "payments"; tint: Theme.gold; key: "$M_MATCH_REWARD_PAY" }
        MatchEndRewardsItem { id: ticket; icon: "confirmation_number"; tint: Theme.blue; key: "$M_MATCH_REWARD_TICKETS" }
        MatchEndRewardsItem { id: expUpPlayer; icon: "groups"; key: "$M_MATCH_REWARD_PLAYERS" }
        MatchEndRewardsItem { id: fanEvaluation; icon: "favorite"; tint: Theme.danger; key: "$M_MATCH_REWARD_FANS" }
    }
    Item { Layout.fillHeight: true }
}
