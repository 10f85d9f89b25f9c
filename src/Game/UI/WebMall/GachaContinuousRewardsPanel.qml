import Vexo
import QtQuick.Layouts

// The reward for every multi draw.
GachaRewardsPanelFrame {
    Script {
        type: "GachaContinuousRewardsPanel"
        property Item receiveAllRewardsButtonText: receiveAllRewardsButton.label
        property Item receiveAllRewardsButtonImage: receiveAllRewardsButton
    }

    HStack {
        Layout.fillHeight: false

        Spacer {}
        GachaAdditiveRewardCell { id: rewardItemInstance }
        Spacer {}
    }
}
