import Vexo

IconTile {
    property bool highlighted

    size: 60
    name: "check"
    icon.size: 48
    color: highlighted ? Theme.accent : Theme.line
    tint: highlighted ? Theme.ink : Theme.faint

    Script { type: "HighlightableCheckbox" }
}
