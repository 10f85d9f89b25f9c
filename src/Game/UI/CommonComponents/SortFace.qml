import Vexo
import QtQuick.Layouts

// The look of every sort button: its name, and an arrow for the order while it sorts by it; no arrow while another
// sorts.
Surface {
    id: face

    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias icon: image.name
    property alias glyph: image
    // 1 while it sorts ascending, -1 descending, 0 while another sorts.
    property int direction

    radius: Theme.radiusSmall
    color: direction ? Theme.raised : "transparent"

    RowLayout {
        anchors.centerIn: parent
        spacing: 6

        Icon { id: image; size: 40; color: label.color; visible: !isEmpty }
        Label {
            id: label
            visible: text !== ""
            Layout.maximumWidth: Math.max(face.width - 48, 0)
            size: Theme.fontCaption
            weight: Font.Bold
            elide: Text.ElideRight
            color: face.direction ? Theme.text : Theme.muted
        }
        Icon {
            id: arrow
            name: face.direction > 0 ? "arrow_upward" : "arrow_downward"
            size: 34
            color: Theme.accent
            visible: face.direction !== 0
        }
    }
}
