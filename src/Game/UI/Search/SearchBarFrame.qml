import Vexo
import QtQuick.Layouts

// The layout of a `SearchBar`; add the `Script` of yours.
HStack {
    property alias searchInput: searchInput
    property alias searchButton: searchButton
    property alias key: searchInput.key
    property alias characterLimit: searchInput.characterLimit
    // Shows the text in the accent while it is being typed, and grey once the field is left.
    property bool isInputTextColoringEnabled

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    TextField {
        id: searchInput
        editor.color: !isInputTextColoringEnabled ? Theme.text : editor.activeFocus ? Theme.accent : Theme.muted
    }
    IconButton { id: searchButton; icon: "search"; color: Theme.accent; tint: Theme.ink }
}
