import Vexo
import QtQuick.Layouts

// Takes the spare room of a row or column.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
