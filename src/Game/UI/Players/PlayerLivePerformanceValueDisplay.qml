import Vexo

LivePerformanceIcon {
    id: display

    Script { type: "PlayerLivePerformanceValueDisplay" }
}
