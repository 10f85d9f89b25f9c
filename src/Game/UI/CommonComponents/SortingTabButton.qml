import Vexo
import QtQuick.Layouts

// One button of a `SortingTab`. Without a key it shows its arrows alone.
Pressable {
    id: button

    property alias key: caption.key
    // Set by code.
    property bool current
    property bool showsAscending
    property bool showsDescending

    Layout.fillWidth: true
    implicitWidth: caption.implicitWidth + 88
    implicitHeight: 80

    Surface {
        radius: Theme.radiusSmall
        color: button.current ? Theme.raised : "transparent"

        RowLayout {
            anchors.centerIn: parent
            spacing: 4

            Label {
                id: caption
                visible: key !== ""
                Layout.maximumWidth: Math.max(button.width - 52, 0)
                size: Theme.fontCaption
                weight: Font.Bold
                elide: Text.ElideRight
                color: button.current ? Theme.text : Theme.muted
            }
            Icon { id: ascendingArrow; name: "arrow_upward"; size: 32; color: Theme.accent; visible: button.showsAscending }
            Icon { id: descendingArrow; name: "arrow_downward"; size: 32; color: Theme.accent; visible: button.showsDescending }
        }
    }
}
