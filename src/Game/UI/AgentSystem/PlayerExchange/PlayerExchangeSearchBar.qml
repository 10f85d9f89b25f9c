import Vexo
import QtQuick.Layouts

// The exchange list's search by name. The players of the offers are suggested in a panel that lies over the rows
// below it, which stay where they are.
Item {
    Layout.fillWidth: true
    implicitHeight: frame.implicitHeight
    z: 2

    Script { type: "PlayerExchangeSearchBar"; property Component autocompleteDropdownPrefab: AutocompleteDropdownEntry {} }

    property alias searchInput: frame.searchInput
    property alias searchButton: frame.searchButton

    SearchBarFrame {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        key: "$M_SPID_AGENT_LIST_SEARCH_INPUT"
        isInputTextColoringEnabled: true
    }
    Card {
        id: autocompleteParent
        anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: Theme.gapSmall }
        padding: Theme.gapSmall
        color: Theme.raised
        border { width: Theme.stroke; color: Theme.line }
        VStack { id: autocompleteContent; Layout.fillWidth: true; spacing: 0 }
    }
}
