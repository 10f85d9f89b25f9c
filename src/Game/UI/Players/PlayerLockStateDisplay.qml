import Vexo

Icon {
    id: display
    size: 40
    color: Theme.gold
    visible: false

    Script { type: "PlayerLockStateDisplay" }
}
