import Vexo
import QtQuick.Layouts

// A rise over the week: the amount and the share.
HStack {
    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "IncreasedPriceInfo" }

    Icon { name: "arrow_drop_up"; color: Theme.accent; size: 48 }
    CurrencyDisplay { id: increaseAmount; currency: "Bp"; size: Theme.fontSmall; color: Theme.accent }
    Label { id: increasePercent; size: Theme.fontSmall; weight: Font.DemiBold; color: Theme.accent }
}
