import Vexo

ScreenFrame {
    titleKey: "$M_DRAFTPACK_EDIT_TITLE"

    // Leaving is the flow's to decide: it commits the list, or asks first when the list is not complete.
    Script { type: "DraftPlayersPackEditScreen"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        id: tabs

        TabButton { id: selectedPlayersTabButton; key: "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SELECTED_COUNT" }
        TabButton { id: searchTabButton; key: "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SEARCH_TAB" }
    }
    DraftPackPlayersList { id: designatedList }
    DraftPackSearchTab { id: searchTab; visible: false }
}
