import Vexo
import QtQuick.Layouts

CardButton {
    id: button

    property int rank
    property bool highlighted

    implicitHeight: 150
    padding: Theme.gap
    spacing: Theme.gap
    color: highlighted ? Theme.wash(Theme.accent, 0.18) : Theme.card
    selected: highlighted

    Script { type: "RankingInfoListItem" }

    Heading {
        id: currentRank
        Layout.minimumWidth: 96
        Layout.maximumWidth: 96
        centered: true
        color: button.rank <= 3 ? Theme.gold : Theme.text
    }
    Picture { id: clubLogoIcon; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
    VStack {
        spacing: 4

        Label { id: ownerName; Layout.fillWidth: true; weight: Font.Bold }
        HStack {
            Caption { id: ownerLevel; size: Theme.fontCaption; color: Theme.blue }
            Caption { id: record; Layout.fillWidth: true; size: Theme.fontCaption }
        }
    }
    Label { id: winRate; Layout.fillWidth: false; weight: Font.Bold; color: Theme.accent }
}
