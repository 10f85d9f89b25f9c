import Vexo

IconButton {
    property bool selected

    color: selected ? Theme.accent : Theme.raised
    tint: selected ? Theme.ink : Theme.text

    Script { type: "ColoredButton" }
}
