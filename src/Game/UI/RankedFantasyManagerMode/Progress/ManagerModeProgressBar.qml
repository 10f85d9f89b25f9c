import Vexo
import QtQuick.Layouts

VStack {
    id: bar

    property int tileHeight: 72

    Layout.fillWidth: true
    Layout.fillHeight: false

    Script { type: "ManagerModeProgressBar"; property Component tileTemplate: ManagerModeProgressBarItem {} }

    HStack {
        id: labelsContainer

        Label { id: progressDescription; Layout.fillWidth: true; weight: Font.Bold }
        Caption { id: gamesLeft }
    }
    HStack { id: tiles; Layout.fillWidth: true; Layout.preferredHeight: bar.tileHeight; spacing: bar.tileHeight / 7 }
}
