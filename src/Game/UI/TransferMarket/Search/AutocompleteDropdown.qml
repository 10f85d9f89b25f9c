import Vexo
import QtQuick.Layouts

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

        // Five names show at once; the others scroll.
        ScrollView {
            id: autocompleteDropdownScroll
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(autocompleteDropdownContent.implicitHeight, 5 * 104)
            contentHeight: autocompleteDropdownContent.implicitHeight

            VStack { id: autocompleteDropdownContent; width: parent.width; spacing: 0 }
        }
    }
}
