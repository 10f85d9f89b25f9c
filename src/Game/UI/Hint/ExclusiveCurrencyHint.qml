import Vexo

HintFrame {
    titleKey: "$M_HINT_EXCLUSIVE_TITLE"
    descriptionKey: "$M_HINT_EXCLUSIVE_DESC"

    Script { type: "FixedHint" }
}
