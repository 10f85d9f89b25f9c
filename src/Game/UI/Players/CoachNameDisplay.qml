import Vexo
import QtQuick.Layouts

HStack {
    id: display

    property bool special
    property int size: Theme.fontBody

    spacing: Theme.gapSmall

    Script { type: "CoachNameDisplay" }

    Icon { name: "stars"; size: display.size * 1.15; color: Theme.gold; visible: display.special }
    Label { id: coachNameText; Layout.fillWidth: true; size: display.size; weight: Font.Bold; color: display.special ? Theme.gold : Theme.text }
}
