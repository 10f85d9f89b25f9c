import Vexo
import QtQuick.Layouts

// A row of category buttons: put `Chip`s in it. The one pressed last is the category.
HStack {
    id: tab

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "CategoryTab"; property Item categoryButtons: tab }
}
