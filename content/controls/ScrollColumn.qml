import Vexo
import QtQuick.Layouts

// A column that scrolls. It asks for the height of its content and makes do with less;
// `Layout.maximumHeight` caps it.
ScrollView {
    default property alias rows: column.data
    property alias spacing: column.spacing

    content: column
    contentHeight: column.implicitHeight
    implicitHeight: column.implicitHeight
    elastic: contentHeight > height + 1

    ColumnLayout { id: column; width: parent.width; spacing: Theme.gap }
}
