import Vexo
import QtQuick.Layouts

HStack {
    id: row

    property list<Item> radioButtons: [presetA, presetB, presetC]

    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "TeamInfoRadioButtons" }

    Preset { id: presetA; text: "A" }
    Preset { id: presetB; text: "B" }
    Preset { id: presetC; text: "C" }

    component Preset: Chip {
        group: row
        implicitWidth: 88
        implicitHeight: 88
    }
}
