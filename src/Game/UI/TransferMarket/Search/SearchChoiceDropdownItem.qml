import Vexo

// One choice of a search dropdown: its name, after its emblem where it has one.
Pressable {
    id: choice

    property bool selected
    property alias label: label
    property alias key: label.key
    property alias text: label.text

    implicitWidth: row.implicitWidth + 48
    implicitHeight: 88

    Surface {
        radius: Theme.radiusSmall
        color: choice.selected ? Theme.accent : Theme.card

        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Picture { id: emblem; implicitWidth: 56; implicitHeight: 56 }
            Label {
                id: label
                size: Theme.fontSmall
                weight: Font.Bold
                color: choice.selected ? Theme.ink : Theme.text
            }
        }
    }
}
