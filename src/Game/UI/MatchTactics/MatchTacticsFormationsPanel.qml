import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "MatchTacticsFormationsPanel" }

    HStack {
        Layout.fillHeight: false

        FormationsDropdown { id: formationsButton; implicitHeight: 88 }
        Spacer {}
        TacticsResetButton { id: resetButton; compact: true; implicitHeight: 88; label.size: Theme.fontSmall }
    }
    Field {
        id: field

        PlayersSalaryWarningsController { fieldGrid: bench }
    }
    FieldGrid { id: bench; field: field }
    FieldButtonsBar {}
}
