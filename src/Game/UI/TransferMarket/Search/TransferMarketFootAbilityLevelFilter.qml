import Vexo
import QtQuick.Layouts

// The weak-foot level that each foot must have, or any.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall
    // The levels while they are open, which the search holds in view.
    readonly property Item openPicker: footAbilityLevelDropdown.visible ? footAbilityLevelDropdown : null

    Script {
        type: "TransferMarketFootAbilityLevelFilter"
        property list<Item> footAbilityLevelButtons: [level0, level1, level2, level3, level4, level5]
    }

    Overline { key: "$TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_TITLE" }
    HStack {
        spacing: Theme.gapSmall

        TransferMarketFootButton { id: leftFootButton }
        TransferMarketFootButton { id: rightFootButton }
    }
    Card {
        id: footAbilityLevelDropdown

        padding: Theme.gapSmall
        color: Theme.raised

        Caption { id: dropdownText }
        GridLayout {
            Layout.fillWidth: true
            columns: 6
            columnSpacing: Theme.gapSmall

            SecondaryButton { id: level0; compact: true; Layout.fillWidth: true; property bool selected; color: selected ? Theme.accent : Theme.card; textColor: selected ? Theme.ink : Theme.text }
            SecondaryButton { id: level1; text: "1"; compact: true; Layout.fillWidth: true; property bool selected; color: selected ? Theme.accent : Theme.card; textColor: selected ? Theme.ink : Theme.text }
            SecondaryButton { id: level2; text: "2"; compact: true; Layout.fillWidth: true; property bool selected; color: selected ? Theme.accent : Theme.card; textColor: selected ? Theme.ink : Theme.text }
            SecondaryButton { id: level3; text: "3"; compact: true; Layout.fillWidth: true; property bool selected; color: selected ? Theme.accent : Theme.card; textColor: selected ? Theme.ink : Theme.text }
            SecondaryButton { id: level4; text: "4"; compact: true; Layout.fillWidth: true; property bool selected; color: selected ? Theme.accent : Theme.card; textColor: selected ? Theme.ink : Theme.text }
            SecondaryButton { id: level5; text: "5"; compact: true; Layout.fillWidth: true; property bool selected; color: selected ? Theme.accent : Theme.card; textColor: selected ? Theme.ink : Theme.text }
        }
    }
    SearchPickerDim { id: searchScreenDim }
}
