import Vexo
import QtQuick.Layouts

// A coach's name, which swings in its room when it is too long for it.
HStack {
    id: display

    property bool special
    property int size: Theme.fontBody

    spacing: Theme.gapSmall

    Script { type: "CoachNameDisplay"; property Item coachNameText: nameWindow.label }

    Icon { name: "stars"; size: display.size * 1.15; color: Theme.gold; visible: display.special }
    SwingLabel {
        id: nameWindow
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        size: display.size
        weight: Font.Bold
        color: display.special ? Theme.gold : Theme.text
    }
}
