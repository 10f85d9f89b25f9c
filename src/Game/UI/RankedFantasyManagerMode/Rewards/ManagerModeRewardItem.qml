import Vexo

SmallRewardFrame {
    Script { type: "ManagerModeRewardItem" }
}
