import Vexo

ScreenFrame {
    titleKey: "$M_DRAFTPACK_EDIT_TITLE"

    Script { type: "DraftPlayersPackEditScreen" }

    TabNavigation {
        id: tabs

        TabButton { id: selectedPlayersTabButton; key: "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SELECTED_COUNT" }
        TabButton { id: searchTabButton; key: "$M_ITEM_SELECTPAGE_DRAFTCARDPACK_SEARCH_TAB" }
    }
    DraftPackPlayersList { id: designatedList }
    DraftPackSearchTab { id: searchTab; visible: false }
}
