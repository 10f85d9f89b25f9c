import Vexo
import QtQuick.Layouts

// Scrolls when a match paid in more parts than the screen has room for.
ScrollColumn {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script {
        type: "MatchEndRewards"
        property list<Item> payLines: [possessionPay, passPay, interceptPay, keeperPay, cornerPay, freeKickPay, goalPay,
            cleanSheetPay, firstGoalPay, ticketPay, vipPay]
    }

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
    // Where the match pay came from, in full, each part that paid anything.
    Card {
        id: payBreakdown
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Overline { key: "$M_MATCH_REWARD_PAY_BREAKDOWN"; color: Theme.muted }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapLarge

            PayLine { id: possessionPay; key: "$M_MATCH_PAY_POSSESSION" }
            PayLine { id: passPay; key: "$M_MATCH_PAY_PASSING" }
            PayLine { id: interceptPay; key: "$M_MATCH_PAY_INTERCEPTIONS" }
            PayLine { id: keeperPay; key: "$M_MATCH_PAY_KEEPER" }
            PayLine { id: cornerPay; key: "$M_MATCH_PAY_CORNERS" }
            PayLine { id: freeKickPay; key: "$M_MATCH_PAY_FREE_KICKS" }
            PayLine { id: goalPay; key: "$M_MATCH_PAY_GOALS" }
            PayLine { id: cleanSheetPay; key: "$M_MATCH_PAY_CLEAN_SHEET" }
            PayLine { id: firstGoalPay; key: "$M_MATCH_PAY_FIRST_GOAL" }
            PayLine { id: ticketPay; key: "$M_MATCH_PAY_TICKETS" }
            PayLine { id: vipPay; key: "$M_MATCH_PAY_VIP" }
        }
    }

    component PayLine: ValueRow {
        Layout.preferredWidth: 1
        title.size: Theme.fontSmall
        label.size: Theme.fontSmall
    }
}
