import Vexo

// An action that cannot be undone. While it cannot be pressed it wears a plain button's face, as the main button does.
SecondaryButton {
    color: interactable ? Theme.wash(Theme.danger) : Theme.raised
    textColor: interactable ? Theme.danger : Theme.text
}
