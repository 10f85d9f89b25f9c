import Vexo

SearchPositionFrame {
    id: frame

    Script {
        type: "DesignatedPlayerSearchPositionFilterPopup"
        property list<Item> positionButtons: frame.positionButtons
        property list<Item> groupToggles: frame.groupToggles
    }
}
