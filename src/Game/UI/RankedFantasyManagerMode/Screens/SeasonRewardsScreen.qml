import Vexo
import QtQuick.Layouts

ManagerModePage {
    Script { type: "SeasonRewardsScreen" }

    HStack {
        id: tables
        spacing: Theme.gapSmall

        Chip { id: settlementRewardsButton; Layout.fillWidth: true; key: "$RANK_REWARDS_TAB_CYCLE"; group: tables; isOn: true }
        Chip { id: tierRewardsButton; Layout.fillWidth: true; key: "$RANK_REWARDS_TAB_DIVISION"; group: tables }
        Chip { id: rankRewardsButton; Layout.fillWidth: true; key: "$RANK_REWARDS_TAB_RANK"; group: tables }
    }
    SeasonRewardTable {
        id: settlementRewardsPanel
        noteKey: "$RANK_REWARDS_NOTE_CYCLE"

        Script { type: "ManagerModeSeasonEndConclusionRewards" }
    }
    SeasonRewardTable {
        id: tierRewardsPanel
        noteKey: "$RANK_REWARDS_NOTE_DIVISION"
        visible: false

        Script { type: "ManagerModeSeasonEndDivisionsRewards" }
    }
    SeasonRewardTable {
        id: rankRewardsPanel
        noteKey: "$RANK_REWARDS_NOTE_RANK"
        visible: false

        Script { type: "ManagerModeSeasonEndRankRewards" }
    }
}
