import Vexo

// A label that swings in place of being cut.
SwingComponent {
    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias color: label.color

    Label { id: label }
}
