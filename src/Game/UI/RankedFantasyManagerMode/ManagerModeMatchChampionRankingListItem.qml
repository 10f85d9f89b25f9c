import Vexo
import QtQuick.Layouts

CardButton {
    id: button

    property int rank
    property int change
    readonly property color changeColor: change > 0 ? Theme.accent : change < 0 ? Theme.danger : Theme.faint

    implicitHeight: 160
    padding: Theme.gap
    spacing: Theme.gap

    Script { type: "ManagerModeMatchChampionRankingListItem" }

    VStack {
        Layout.minimumWidth: 104
        Layout.maximumWidth: 104
        spacing: 0

        Heading { id: currentRank; Layout.fillWidth: true; centered: true; color: button.rank <= 3 ? Theme.gold : Theme.text }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            Icon {
                name: button.change > 0 ? "arrow_drop_up" : button.change < 0 ? "arrow_drop_down" : "remove"
                size: 40
                color: button.changeColor
            }
            Label { id: rankChange; size: Theme.fontCaption; color: button.changeColor; visible: button.change !== 0 }
        }
    }
    Picture { id: clubLogoIcon; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
    VStack {
        spacing: 4

        Label { id: ownerName; Layout.fillWidth: true; weight: Font.Bold }
        HStack {
            Caption { id: ownerLevel; size: Theme.fontCaption; color: Theme.blue }
            Caption { id: winsDrawsLosesLabel; Layout.fillWidth: true; size: Theme.fontCaption }
        }
    }
    VStack {
        Layout.fillWidth: false
        spacing: 4

        Label { id: championElo; Layout.alignment: Qt.AlignRight; weight: Font.Bold; color: Theme.accent }
        Caption { id: winPercentage; Layout.alignment: Qt.AlignRight; size: Theme.fontCaption }
    }
}
