import Vexo

// The exchange list's search by name, with the players of the offers suggested below it.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall
    z: 2

    Script { type: "PlayerExchangeSearchBar"; property Component autocompleteDropdownPrefab: AutocompleteDropdownEntry {} }

    property alias searchInput: frame.searchInput
    property alias searchButton: frame.searchButton

    SearchBarFrame { id: frame; key: "$M_SPID_AGENT_LIST_SEARCH_INPUT"; isInputTextColoringEnabled: true }
    Card {
        id: autocompleteParent
        padding: Theme.gapSmall
        color: Theme.raised
        border { width: Theme.stroke; color: Theme.line }
        VStack { id: autocompleteContent; Layout.fillWidth: true; spacing: 0 }
    }
}
