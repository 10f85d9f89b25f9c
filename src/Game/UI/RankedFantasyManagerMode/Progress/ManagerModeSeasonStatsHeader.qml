import Vexo
import QtQuick.Layouts

Card {
    padding: Theme.gap
    color: Theme.raised

    Script { type: "ManagerModeSeasonStatsHeader" }

    HStack {
        Item { id: divisionIconContainer; implicitWidth: 88; implicitHeight: 88 }
        VStack {
            spacing: 0

            Label { id: tierName; Layout.fillWidth: true; weight: Font.Bold }
            Caption { id: winDrawsLoses; size: Theme.fontCaption }
        }
        Title { id: points; color: Theme.accent }
        Overline { key: "$M_MANAGER_DASHBOARD_POINTS" }
    }
}
