import Vexo

InfoButton {
    Script { type: "HintOnButtonClick" }
}
