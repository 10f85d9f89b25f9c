import Vexo
import QtQuick.Layouts

// A row that, unlike a bare RowLayout, never takes a column's spare height.
RowLayout {
    Layout.fillHeight: false
    spacing: Theme.gap
}
