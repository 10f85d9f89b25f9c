import Vexo
import QtQuick.Layouts

Card {
    id: side

    property color tint: Theme.ourKit

    radius: Theme.radiusLarge
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(side.tint, 1.4) }
        GradientStop { position: 1; color: Qt.tint(Theme.card, Theme.wash(side.tint, 0.14)) }
    }

    Script { type: "MatchMakingSideData" }

    HStack {
        spacing: Theme.gapLarge

        Picture { id: crest; implicitWidth: 176; implicitHeight: 176 }
        VStack {
            spacing: 4

            Overline { id: ownerLevel; color: Theme.wash(Theme.text, 0.7) }
            Title { id: ownerName; Layout.fillWidth: true }
            Label { id: tierName; Layout.fillWidth: true; size: Theme.fontSmall }
        }
        Item { id: divisionIconContainer; implicitWidth: 160; implicitHeight: 160 }
    }
    ManagerModeProgressBar { id: recentResults; tileHeight: 60 }
}
