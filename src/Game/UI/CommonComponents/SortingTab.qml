import Vexo
import QtQuick.Layouts

// A row of sort buttons: put `SortingTabButton`s in it. One is current, with an arrow for its order.
HStack {
    id: tab

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "SortingTab"; property Item sortingButtons: tab }
}
