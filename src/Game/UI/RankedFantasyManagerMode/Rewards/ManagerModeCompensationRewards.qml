import Vexo
import QtQuick.Layouts

Card {
    Script { type: "ManagerModeCompensationRewards" }

    Overline { key: "$M_MANAGER_DASHBOARD_CYCLE_REWARDS" }
    HStack {
        spacing: Theme.gapSmall

        ManagerModeRewardItem { id: promote }
        Divider { Layout.fillWidth: false; implicitWidth: Theme.stroke; implicitHeight: 80; visible: promote.visible }
        ManagerModeRewardItem { id: stay }
        Divider { Layout.fillWidth: false; implicitWidth: Theme.stroke; implicitHeight: 80; visible: demote.visible }
        ManagerModeRewardItem { id: demote }
    }
}
