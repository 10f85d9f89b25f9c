import Vexo

SecondaryButton {
    color: Theme.wash(Theme.danger)
    textColor: Theme.danger
}
