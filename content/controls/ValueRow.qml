import Vexo
import QtQuick.Layouts

// A name on the left and its value on the right. As a `Text` it is the value.
HStack {
    property alias key: title.key
    property alias title: title
    property alias label: value
    property alias text: value.text

    Layout.fillWidth: true

    Label { id: title; Layout.fillWidth: true; color: Theme.muted }
    Label { id: value; weight: Font.Bold }
}
