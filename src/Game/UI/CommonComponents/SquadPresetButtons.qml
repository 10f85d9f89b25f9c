import Vexo
import QtQuick.Layouts

// A team's three squads, A, B and C, as chips of which one is on.
RadioButtons {
    id: buttons

    property int chipSize: 96

    Layout.fillWidth: false

    Preset { id: presetA; text: "A" }
    Preset { id: presetB; text: "B" }
    Preset { id: presetC; text: "C" }

    component Preset: Chip {
        group: buttons
        implicitWidth: buttons.chipSize
        implicitHeight: buttons.chipSize
    }
}
