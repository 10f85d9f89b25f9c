import Vexo
import QtQuick.Layouts

// One line of the crafting stat panel: its caption, then its value, its gain, or a dash while it has none.
HStack {
    default property alias content: values.data
    property alias key: caption.key
    property alias captionText: caption

    Layout.fillWidth: true
    implicitHeight: 44
    spacing: Theme.gapSmall

    Label { id: caption; color: Theme.muted; Layout.fillWidth: true; elide: Text.ElideRight }
    HStack { id: values; spacing: Theme.gapSmall }
}
