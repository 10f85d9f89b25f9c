import Vexo
import QtQuick.Layouts

Card {
    id: row

    // Set by code.
    property bool complete

    padding: Theme.gapLarge
    radius: Theme.radiusSmall

    Script { type: "MissionListPanelItem" }

    HStack {
        Icon { name: row.complete ? "check_circle" : "radio_button_unchecked"; color: row.complete ? Theme.accent : Theme.faint }
        Label { id: titleText; Layout.fillWidth: true; weight: Font.DemiBold; color: row.complete ? Theme.accent : Theme.text }
        PlatformMark { id: platformImage }
        CurrencyIcon { id: currencyIcon; Layout.rightMargin: -Theme.gapSmall }
        Label { id: rewardText; weight: Font.Bold }
    }
}
