import Vexo

ProgressBar {
    implicitHeight: 10
    color: fillAmount > 0.5 ? Theme.accent : fillAmount > 0.25 ? Theme.gold : Theme.danger

    Script { type: "PlayerStaminaDisplay" }
}
