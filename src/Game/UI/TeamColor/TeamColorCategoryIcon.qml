import Vexo

Icon {
    // A `TeamColorCategoryEnum`.
    property int category

    size: 40
    name: ["shield", "upgrade", "auto_awesome"][category]
    color: [Theme.blue, Theme.accent, Theme.gold][category]
}
