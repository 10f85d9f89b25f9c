import Vexo

HintFrame {
    Script { type: "RewardHint" }

    VStack { id: items; spacing: Theme.gapSmall }
}
