import Vexo

PlayerPackResultFrame {
    valueKey: "$M_ITEM_RESULT_CARD_COUNT"
    valueInBp: false

    Script { type: "TeamPackageResultScreen" }
}
