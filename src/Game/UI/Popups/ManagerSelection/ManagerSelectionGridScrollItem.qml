import Vexo

Pressable {
    id: cell

    property bool selected
    property bool clearsFilter
    property bool alternate

    implicitHeight: 560

    Script { type: "ManagerSelectionGridScrollItem" }

    Surface {
        color: cell.selected ? Theme.wash(Theme.accent) : cell.alternate ? Theme.line : Theme.raised
        border { width: cell.selected ? Theme.stroke : 0; color: Theme.accent }

        TeamFormationPitch { id: pitch; anchors { fill: parent; margins: Theme.gap; bottomMargin: 84 } showsName: false }
        Icon { anchors.centerIn: pitch; name: "apps"; size: 112; visible: cell.clearsFilter }
        Label {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.gap }
            centered: true
            weight: Font.Bold
            color: cell.selected ? Theme.accent : Theme.text
        }
        IconTile {
            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
            size: 56
            name: "check"
            icon.size: 44
            color: Theme.accent
            tint: Theme.ink
            visible: cell.selected
        }
    }
}
