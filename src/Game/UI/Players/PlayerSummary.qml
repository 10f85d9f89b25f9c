import Vexo
import QtQuick.Layouts

// What most rows show of a card, for a synchronizer around it to fill. In a squad, the position and rating are those
// of his slot. What it holds follows the second line.
HStack {
    default property alias extras: details.data
    property bool showsSalary: true

    Layout.fillWidth: true
    spacing: Theme.gap

    PlayerPortrait {}
    VStack {
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gapSmall

            PlayerClassDisplay {}
            PlayerNameDisplay { id: playerName; Layout.maximumWidth: Math.ceil(implicitWidth) }
            PlayerLockStateDisplay {}
            PlayerLivePerformanceIndicator {}
            Spacer {}
        }
        HStack {
            spacing: Theme.gapSmall

            SquadPlayerPositionDisplay { id: playerPosition }
            SquadPlayerOvrDisplay { id: playerOvr; size: Theme.fontButton }
            PlayerGradeDisplay {}
            PlayerSalaryDisplay { reactToPlayerInformationMode: false; visible: showsSalary }
            PlayerAdditionalInformationDisplay { reactToPlayerInformationMode: false }
            HStack { id: details; Layout.fillWidth: false; spacing: Theme.gapSmall }
            Spacer {}
        }
    }
}
