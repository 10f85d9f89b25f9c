import Vexo
import QtQuick.Layouts

// What a step gives, and what the whole request gives.
VStack {
    Layout.fillWidth: true

    Script {
        type: "AgentInfoRewards"
        property list<Item> stepRewardItems: [step0, step1, step2]
        property list<Item> chainRewardItems: [chain0, chain1, chain2]
    }

    Card {
        id: stepRewardParentTransform
        Overline { id: stepRewardHeaderText; Layout.fillWidth: true }
        Caption { id: stepNoRewardParentTransform; key: "$M_AGENT_REQUEST_NO_REWARD"; color: Theme.muted }
        HStack {
            PlayerCardContainer { id: stepRewardPlayer; Layout.preferredWidth: 160; Layout.preferredHeight: 220 }
            SmallRewardItemWithHint { id: step0 }
            SmallRewardItemWithHint { id: step1 }
            SmallRewardItemWithHint { id: step2 }
            Item { Layout.fillWidth: true }
        }
    }
    Card {
        id: chainRewards
        Caption { id: chainNoRewardParentTransform; key: "$M_AGENT_REQUEST_NO_REWARD"; color: Theme.muted }
        HStack {
            PlayerCardContainer { id: chainRewardPlayer; Layout.preferredWidth: 160; Layout.preferredHeight: 220 }
            SmallRewardItemWithHint { id: chain0 }
            SmallRewardItemWithHint { id: chain1 }
            SmallRewardItemWithHint { id: chain2 }
            Item { Layout.fillWidth: true }
        }
    }
}
