import Vexo

ScreenTile {
    screen: "PlayerManagementScreen"
    icon: "badge"
    key: "$M_HUB_PLAYERS"
    detail.key: "$M_HUB_PLAYERS_DETAIL"
}
