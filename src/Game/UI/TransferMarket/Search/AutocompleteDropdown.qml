import Vexo

// The names that match what is typed in a search bar.
Item {
    implicitHeight: autocompleteDropdownParent.implicitHeight

    Script { type: "AutocompleteDropdown"; property Component autocompleteDropdownPrefab: AutocompleteDropdownEntry {} }

    Card {
        id: autocompleteDropdownParent

        width: parent.width
        padding: Theme.gapSmall
        color: Theme.raised
        border { width: Theme.stroke; color: Theme.line }
        visible: false

        VStack { id: autocompleteDropdownContent; spacing: 0 }
    }
}
