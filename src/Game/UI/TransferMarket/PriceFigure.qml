import Vexo
import QtQuick.Layouts

// A price under its name, in a row of several.
VStack {
    default property alias content: figure.data
    property alias key: name.key

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 4

    Overline { id: name; Layout.fillWidth: true; elide: Text.ElideRight }
    HStack { id: figure; spacing: Theme.gapSmall }
}
