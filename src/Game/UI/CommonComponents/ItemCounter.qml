import Vexo

BalancePill {
    Script { type: "ItemCounter" }
}
