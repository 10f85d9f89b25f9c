import Vexo

SmallRewardFrame {
    upright: true

    Script { type: "SmallRewardItemWithHint" }
}
