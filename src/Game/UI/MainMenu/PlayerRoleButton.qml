import Vexo

ScreenTile {
    screen: "PlayerRoleScreen"
    icon: "sports_soccer"
    key: "$M_HUB_ROLES"
    detail.key: "$M_HUB_ROLES_DETAIL"
}
