import Vexo

Icon {
    property bool reached

    name: "star"
    size: 40
    color: reached ? Theme.gold : Theme.faint

    Script { type: "StadiumLevelIndicator" }
}
