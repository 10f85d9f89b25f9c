import Vexo

// The reward for every multi draw.
GachaRewardsPanelFrame {
    Script {
        type: "GachaContinuousRewardsPanel"
        property Item receiveAllRewardsButtonText: receiveAllRewardsButton.label
        property Item receiveAllRewardsButtonImage: receiveAllRewardsButton
    }

    GachaAdditiveRewardCell { id: rewardItemInstance; Layout.alignment: Qt.AlignHCenter }
}
