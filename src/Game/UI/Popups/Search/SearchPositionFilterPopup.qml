import Vexo

SearchPositionFrame {
    id: frame

    titleKey: "$M_TM_SEARCH_POSITION_TITLE"

    Script {
        type: "SearchPositionFilterPopup"
        property list<Item> positionButtons: frame.positionButtons
        property list<Item> groupToggles: frame.groupToggles
    }
}
