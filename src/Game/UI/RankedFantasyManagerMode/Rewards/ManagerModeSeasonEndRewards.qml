import Vexo
import QtQuick.Layouts

Card {
    Script { type: "ManagerModeSeasonEndRewards" }

    Overline { Layout.fillWidth: true; key: "$M_MANAGER_GRADEREWARD_REWARDS"; centered: true }
    HStack {
        id: rewards
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        ManagerModeSeasonEndRewardItem {}
        ManagerModeSeasonEndRewardItem {}
        ManagerModeSeasonEndRewardItem {}
        ManagerModeSeasonEndRewardItem {}
    }
    Paragraph { id: noRewardsLabel; key: "$M_MANAGER_GRADEREWARD_NONE"; centered: true; color: Theme.muted }
}
