import Vexo
import QtQuick.Layouts

// How many orders to place, stepped by one.
HStack {
    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "TransferMarketAmountSlider" }

    StepButton { id: decreaseButton; icon: "remove" }
    Label { id: countText; Layout.preferredWidth: 64; centered: true; size: Theme.fontHeading; weight: Font.Bold }
    StepButton { id: increaseButton; icon: "add" }
}
