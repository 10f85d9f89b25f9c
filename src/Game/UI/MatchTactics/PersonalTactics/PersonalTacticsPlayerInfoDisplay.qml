import Vexo
import QtQuick.Layouts

CardButton {
    padding: 20
    spacing: Theme.gap
    implicitHeight: 116

    Script { type: "PersonalTacticsPlayerInfoDisplay"; property Component cardTemplate: InstructionCard {} }

    SquadPlayerPositionDisplay { Layout.preferredWidth: 100 }
    VStack {
        spacing: 0

        PlayerNameDisplay { size: Theme.fontSmall }
        Row { id: instructionCards; spacing: 8 }
    }
    Rate { id: attackText; color: Theme.danger }
    Rate { id: defenceText; color: Theme.blue }

    component Rate: Label {
        Layout.preferredWidth: 88
        centered: true
        size: Theme.fontButton
        weight: Font.Bold
    }
}
