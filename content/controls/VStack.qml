import Vexo
import QtQuick.Layouts

ColumnLayout {
    spacing: Theme.gap
}
