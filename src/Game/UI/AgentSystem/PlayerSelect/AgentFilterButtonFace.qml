import Vexo
import QtQuick.Layouts

// The look of a filter of a buy tab: a caption over a raised pill that opens the filter's choice.
VStack {
    id: face

    property alias captionKey: caption.key
    property alias button: button
    default property alias content: row.data

    Layout.fillWidth: true
    spacing: 4

    Caption { id: caption; color: Theme.muted }
    Pressable {
        id: button
        Layout.fillWidth: true
        implicitHeight: 88

        Surface { radius: Theme.radiusSmall; color: Theme.raised }
        RowLayout {
            id: row
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            spacing: Theme.gapSmall
        }
    }
}
