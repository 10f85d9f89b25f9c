import Vexo

TrapezoidFieldFrame {
    Script { type: "TrapezoidField" }
}
