import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true
    spacing: 16

    Script { type: "ManagerModeRewardsList"; property Component rewardsTemplate: ManagerModeRewardItem {} }

    Overline { id: rewardsTitle; Layout.fillWidth: true; visible: false }
    GridLayout { id: rewardsContainer; Layout.fillWidth: true; columns: 3; columnSpacing: 16; rowSpacing: 16 }
}
