import Vexo

SmallRewardFrame {
    upright: true
    itemName.visible: false

    Script { type: "SmallRewardItemWithHint" }
}
