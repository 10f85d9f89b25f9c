import Vexo

BalancePill {
    icon.source: "keyed/Currency_CoachingPoint"

    Script { type: "CPCurrency" }
}
