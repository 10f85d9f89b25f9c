import Vexo
import QtQuick.Layouts

// The positions to search for, named on the button that chooses them.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "TransferMarketSearchPositionFilterButton" }

    Overline { key: "$M_TM_SEARCH_POSITION_TITLE" }
    Pressable {
        id: button

        property bool chosen

        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight

        Surface {
            radius: Theme.radius
            color: Theme.raised

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Icon { name: "sports_soccer"; color: button.chosen ? Theme.accent : Theme.muted }
                Label { id: text; Layout.fillWidth: true; weight: Font.Bold; color: button.chosen ? Theme.accent : Theme.text }
                Icon { name: "chevron_right"; color: Theme.muted }
            }
        }
    }
}
