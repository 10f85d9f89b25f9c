import Vexo
import QtQuick.Layouts

RadioButtons {
    id: buttons

    Layout.fillWidth: false

    Script { type: "SquadPresets" }

    Preset { id: presetA; text: "A" }
    Preset { id: presetB; text: "B" }
    Preset { id: presetC; text: "C" }

    component Preset: Chip {
        group: buttons
        implicitWidth: 96
        implicitHeight: 96
    }
}
