import Vexo
import QtQuick.Layouts

SheetFrame {
    titleKey: "$M_SQUAD_FORMATION"
    tall: true

    Script { type: "FormationsGridScrollPopup" }

    HStack {
        spacing: Theme.gapSmall
        Icon { name: "star"; size: 36; color: Theme.gold }
        Caption { Layout.fillWidth: true; key: "$M_SQUAD_MANAGER_FAVOURITE" }
    }
    GridAdaptiveScroll {
        id: gridScroll
        itemsPerGroup: 2
        emptyKey: "$M_SQUAD_NO_FORMATIONS"

        itemTemplate: Pressable {
            id: cell

            property bool selected
            property bool favourite
            property bool shaded

            implicitWidth: 480
            implicitHeight: 540

            Script { type: "FormationScrollItem" }

            Surface {
                color: cell.selected ? Theme.wash(Theme.accent) : cell.shaded ? Theme.line : Theme.raised
                border { width: cell.selected ? Theme.stroke : 0; color: Theme.accent }

                TeamFormationPitch { id: pitch; anchors { fill: parent; margins: Theme.gap } }
                // In the top corners, over the grass, so that the formation's names have the width of the tile.
                Icon { anchors { left: parent.left; top: pitch.top; margins: Theme.gap; topMargin: pitch.fieldTop } name: "star"; color: Theme.gold; visible: cell.favourite }
                Icon { anchors { right: parent.right; top: pitch.top; margins: Theme.gap; topMargin: pitch.fieldTop } name: "check_circle"; color: Theme.accent; visible: cell.selected }
            }
        }
    }
}
