import Vexo
import QtQuick.Layouts

CardButton {
    id: row

    property alias appointed: summary.appointed

    implicitHeight: 238
    padding: Theme.gap
    spacing: 0
    color: selected ? Theme.wash(Theme.accent, 0.1) : Theme.card

    Script { type: "ManagerSelectionScrollItem" }

    ManagerSummary { id: summary }
    // The way to more about the manager, offered on the picked row.
    IconButton { id: infoButton; Layout.rightMargin: -Theme.gapSmall; icon: "info_outline"; tint: row.selected ? Theme.accent : Theme.muted; visible: row.selected }
}
