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
        id: surface
        radius: Theme.radiusSmall
        // A row of choices that takes no taps dims the others and leaves the one that is on as it is, so that the
        // choice in force still reads clearly.
        opacity: chip.interactable || chip.isOn ? 1 : Theme.disabledOpacity
        color: chip.isOn ? Theme.accent : Theme.raised

        Label {
            id: label
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            centered: true
            size: Theme.fontSmall
            weight: Font.Bold
            color: chip.isOn ? Theme.ink : Theme.text
        }
    }
}
