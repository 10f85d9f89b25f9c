import Vexo

IconTile {
    size: 44
    radius: 22
    name: "priority_high"
    icon.size: 34
    color: Theme.danger
    tint: Theme.ink
}
