import Vexo
import QtQuick.Layouts

HStack {
    spacing: Theme.gapSmall

    Script { type: "ManagerModeCurrentSeasonTimer" }

    Overline { id: seasonNumber; Layout.rightMargin: Theme.gapSmall; color: Theme.wash(Theme.text, 0.8) }
    Icon { name: "schedule"; size: 32; color: Theme.gold }
    Label { id: seasonLeftTime; Layout.fillWidth: true; size: Theme.fontCaption; weight: Font.DemiBold; color: Theme.gold }
}
