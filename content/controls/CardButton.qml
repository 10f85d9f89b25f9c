import Vexo
import QtQuick.Layouts

// A card that is tapped as a whole. It lays out what it holds in a row.
Pressable {
    id: button

    default property alias content: row.data
    property alias color: surface.color
    property alias spacing: row.spacing
    property int padding: Theme.gapLarge
    property bool selected

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: Math.max(row.implicitHeight + 2 * padding, Theme.touch)

    Surface {
        id: surface
        border.color: Theme.accent
        border.width: button.selected ? Theme.stroke : 0

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: button.padding
            spacing: Theme.gapLarge
        }
    }
}
