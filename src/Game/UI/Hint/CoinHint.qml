import Vexo

HintFrame {
    titleKey: "$M_HINT_COINS_TITLE"

    Script { type: "CoinHint" }

    VStack { id: items; spacing: Theme.gapSmall }
}
