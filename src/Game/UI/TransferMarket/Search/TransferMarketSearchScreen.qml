import Vexo
import QtQuick.Layouts

// The search's filters over the market screen, the basic ones and the advanced ones, and the button that searches.
Rectangle {
    id: panel

    anchors.fill: parent
    color: Theme.background
    visible: false

    Script { type: "TransferMarketSearchScreen" }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        // The market's own title names the search while it is open; the arrow beside the filters closes it.
        HStack {
            spacing: Theme.gapSmall

            IconButton { id: backButton; icon: "arrow_back"; tint: Theme.text }
            SecondaryButton {
                id: basicFiltersButton
                property bool active
                key: "$M_TM_SEARCH_BASIC"
                color: active ? Theme.accent : Theme.raised
                textColor: active ? Theme.ink : Theme.muted
            }
            SecondaryButton {
                id: advancedFiltersButton
                property bool active
                key: "$M_TM_SEARCH_ADVANCED"
                color: active ? Theme.accent : Theme.raised
                textColor: active ? Theme.ink : Theme.muted
            }
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A list of levels or choices that opens in place comes into view whole.
            revealed: craftLevelFilter.openPicker || footAbilityFilter.openPicker || bodyTypeFilter.openPicker
                      || skillFilter.openPicker
            revealMargin: Theme.gapSmall
            spacing: Theme.gapLarge

            VStack {
                Layout.fillWidth: true
                spacing: Theme.gapLarge

                VStack {
                    id: basicFilters
                    spacing: Theme.gapLarge

                    TransferMarketSearchPositionFilterButton { id: positionFilterButton }
                    TransferMarketRangeFilter { id: ovrFilter; titleKey: "$M_TRANSFER_MARKET_OVR"; Script { type: "TransferMarketOVRFilter" } }
                    TransferMarketCraftLevelFilter { id: craftLevelFilter }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: Theme.gapSmall
                        rowSpacing: Theme.gapSmall

                        TransferMarketNationAndContinentFilter { id: nationFilter }
                        TransferMarketTeamsAndLeagueFilter { id: clubFilter }
                        TransferMarketClassFilter { id: classFilter }
                        TransferMarketTeamColorFilter { id: teamColorFilter }
                    }
                }
                VStack {
                    id: advancedFilters
                    spacing: Theme.gapLarge

                    TransferMarketRangeFilter { titleKey: "$M_TRANSFER_MARKET_SALARYCAP"; Script { type: "TransferMarketSalaryFilter" } }
                    TransferMarketRangeFilter { titleKey: "$M_TM_SEARCH_BIRTH_TITLE"; Script { type: "TransferMarketBirthdateFilter" } }
                    TransferMarketRangeFilter { titleKey: "$M_TM_SEARCH_HEIGHT_TITLE"; Script { type: "TransferMarketHeightFilter" } }
                    TransferMarketRangeFilter { titleKey: "$M_TM_SEARCH_WEIGHT_TITLE"; Script { type: "TransferMarketWeightFilter" } }
                    TransferMarketFootAbilityLevelFilter { id: footAbilityFilter }
                    TransferMarketBodyTypeFilter { id: bodyTypeFilter }
                    TransferMarketSkillFilter { id: skillFilter }
                    TransferMarketTraitsFilter {}
                    TransferMarketStatFilter {}
                }
            }
        }
        PrimaryButton { id: confirmButton; icon: "search"; key: "$M_TM_SEARCH_CONFIRM" }
    }
}
