import Vexo
import QtQuick.Layouts

// Player classes of a search, chosen in the class popup.
VStack {
    id: filter

    Layout.fillWidth: true
    spacing: 4

    Script { type: "ClassFilter"; property color normalColor: Theme.text; property color selectedColor: Theme.accent }

    Label { id: filterTitleText; size: Theme.fontCaption; color: Theme.muted; Layout.fillWidth: true }
    Pressable {
        id: button
        Layout.fillWidth: true
        implicitHeight: 88

        Surface { radius: Theme.radiusSmall; color: Theme.raised }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            spacing: Theme.gapSmall

            PlayerClassIcon { id: buttonImage; Layout.preferredWidth: 120; Layout.preferredHeight: 60; visible: false }
            Label { id: buttonText; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.Bold }
            Icon { name: "expand_more"; size: 40; color: Theme.muted }
        }
    }
}
