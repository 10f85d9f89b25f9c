import Vexo
import QtQuick.Layouts

// Text that wraps over as many lines as it needs.
Label {
    Layout.fillWidth: true
    weight: Font.Normal
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.15
}
