import Vexo

// One card of a player list.
PlayerManagementRowFrame {
    Script { type: "PlayerManagementScrollItem" }
}
