import Vexo

HintFrame {
    Script { type: "GenericHint" }
}
