import Vexo
import QtQuick.Layouts

// A rise over the week: the amount and the share.
HStack {
    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "IncreasedPriceInfo" }

    RiseMark { textSize: Theme.fontSmall }
    CurrencyDisplay { id: increaseAmount; currency: "Bp"; size: Theme.fontSmall; color: Theme.accent }
    Label { id: increasePercent; size: Theme.fontSmall; weight: Font.DemiBold; color: Theme.accent }
}
