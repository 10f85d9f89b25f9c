import Vexo

HintFrame {
    titleKey: "$M_HINT_PROVINCE_TITLE"
    descriptionKey: "$M_HINT_PROVINCE_DESC"

    Script { type: "FixedHint" }
}
