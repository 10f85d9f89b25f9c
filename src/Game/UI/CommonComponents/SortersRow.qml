import Vexo
import QtQuick.Layouts

// Holds `Sorter`s.
HStack {
    property bool allowSwitchOff: true

    Layout.fillWidth: true
    spacing: Theme.gapSmall
}
