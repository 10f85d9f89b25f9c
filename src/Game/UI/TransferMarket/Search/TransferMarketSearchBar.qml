import Vexo
import QtQuick.Layouts

// The market's search bar, with the names that match what is typed below it.
Item {
    id: bar

    Layout.fillWidth: true
    implicitHeight: frame.implicitHeight

    Script { type: "TransferMarketSearchBar" }

    property alias searchInput: frame.searchInput
    property alias searchButton: frame.searchButton
    // Lies over whatever the bar opens, so its owner places it.
    property Item autocompleteDropdown

    HStack {
        width: parent.width
        spacing: Theme.gapSmall

        SearchBarFrame { id: frame; key: "$M_TRANSFER_MARKET_NAME_INPUT"; isInputTextColoringEnabled: true }
        IconButton { id: resetButton; icon: "restart_alt"; tint: Theme.muted; visible: false }
    }
}
