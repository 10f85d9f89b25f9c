import Vexo

SmallRewardFrame {
    Layout.fillWidth: true

    Script { type: "ManagerModeRewardItem" }
}
