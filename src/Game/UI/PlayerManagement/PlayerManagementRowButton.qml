import Vexo
import QtQuick.Layouts

// A button of the selected card: an icon over its name.
Pressable {
    id: button

    property alias icon: glyph.name
    property alias key: caption.key
    property alias glyph: glyph

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Theme.touch + 16

    Surface {
        radius: Theme.radiusSmall
        color: Theme.card

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 2

            Icon { id: glyph; size: 48; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
            Label {
                id: caption
                Layout.fillWidth: true
                centered: true
                size: Theme.fontCaption
                weight: Font.DemiBold
                color: Theme.muted
            }
        }
    }
}
