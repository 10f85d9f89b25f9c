import Vexo

// A toggle that looks like a pill; in a `group`, one of several choices.
Checkable {
    id: chip

    property alias label: label
    property alias key: label.key
    property alias text: label.text

    implicitWidth: label.implicitWidth + 72
    implicitHeight: 88

    Surface {
        radius: Theme.radiusSmall
        color: chip.isOn ? Theme.accent : Theme.raised

        Label {
            id: label
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            centered: true
            size: Theme.fontSmall
            weight: Font.Bold
            // One that is off and takes no taps looks locked; one that is on keeps its colour.
            color: chip.isOn ? Theme.ink : chip.interactable ? Theme.text : Theme.faint
        }
    }
}
