import Vexo
import QtQuick.Layouts

// How many orders to place, stepped by one.
HStack {
    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "TransferMarketAmountSlider" }

    IconButton { id: decreaseButton; icon: "remove"; color: Theme.raised; implicitWidth: 88; implicitHeight: 88 }
    Label { id: countText; Layout.preferredWidth: 64; centered: true; size: Theme.fontHeading; weight: Font.Bold }
    IconButton { id: increaseButton; icon: "add"; color: Theme.raised; implicitWidth: 88; implicitHeight: 88 }
}
