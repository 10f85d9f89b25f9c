import Vexo

// Holds `Sorter`s.
HStack {
    property bool allowSwitchOff: true

    Layout.fillWidth: true
    spacing: Theme.gapSmall
}
