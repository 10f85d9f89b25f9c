import Vexo

TabFace {
    property bool isDisabled

    Script { type: "TabButton" }
}
