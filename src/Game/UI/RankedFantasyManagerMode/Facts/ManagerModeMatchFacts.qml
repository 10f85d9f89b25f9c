import Vexo
import QtQuick.Layouts

VStack {
    property bool finalMatchFacts: true
    property bool useRelayServerData

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "ManagerModeMatchFacts"; property Component rowTemplate: ManagerModeMatchFactsScrollItem {} }

    HStack {
        Side { id: myTeamName; color: Theme.blue }
        Side { id: opponentTeamName; color: Theme.danger; horizontalAlignment: Text.AlignRight }
    }
    ScrollColumn { id: facts; Layout.fillWidth: true; Layout.fillHeight: true; spacing: 0 }

    component Side: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        size: Theme.fontSmall
        weight: Font.Bold
    }
}
