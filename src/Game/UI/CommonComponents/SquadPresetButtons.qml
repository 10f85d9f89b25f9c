import Vexo
import QtQuick.Layouts

// A team's three squads, A, B and C, as chips of which one is on.
RadioButtons {
    id: buttons

    property int chipSize: 96

    Layout.fillWidth: false

    Preset { text: "A" }
    Preset { text: "B" }
    Preset { text: "C" }

    component Preset: Chip {
        group: buttons
        implicitWidth: buttons.chipSize
        implicitHeight: buttons.chipSize
    }
}
