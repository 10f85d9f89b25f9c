import Vexo
import QtQuick.Layouts

ScrollView {
    default property alias cells: row.data
    property alias spacing: row.spacing

    vertical: false
    content: row
    contentWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    elastic: contentWidth > width + 1

    RowLayout { id: row; height: parent.height; spacing: Theme.gap }
}
