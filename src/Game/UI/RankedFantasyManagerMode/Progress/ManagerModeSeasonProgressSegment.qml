import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true

    Script { type: "ManagerModeSeasonProgressSegment" }

    HeroCard {
        HStack {
            spacing: Theme.gapLarge

            Item { id: divisionIconContainer; implicitWidth: 240; implicitHeight: 240 }
            VStack {
                spacing: Theme.gapSmall

                ManagerModeCurrentSeasonTimer {}
                Label {
                    id: tierName
                    Layout.fillWidth: true
                    size: Theme.fontDisplay
                    weight: Font.ExtraBold
                    fontSizeMode: Text.HorizontalFit
                }
                Paragraph { id: targetLabel; size: Theme.fontSmall; color: Theme.wash(Theme.text, 0.8) }
            }
        }
    }
    Card {
        ManagerModePointsBar { id: pointsBar }
        Divider {}
        ManagerModeProgressBar { id: progressBar }
    }
}
