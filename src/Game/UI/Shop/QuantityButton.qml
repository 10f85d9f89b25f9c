import Vexo

// A quantity to choose; the chosen one is picked out.
Pressable {
    id: button

    // Set by code.
    property string label
    property bool highlighted

    implicitWidth: 120
    implicitHeight: 96
    Script { type: "QuantityButton" }

    Surface {
        radius: Theme.radiusSmall
        color: button.highlighted ? Theme.accent : Theme.raised

        HStack {
            anchors.centerIn: parent
            spacing: 4

            Icon { name: "check"; size: Theme.fontSmall; color: Theme.ink; visible: button.highlighted }
            Label {
                text: button.label
                size: Theme.fontBody
                weight: Font.Bold
                color: button.highlighted ? Theme.ink : Theme.text
            }
        }
    }
}
