import Vexo

PointsBarFrame {
    Script { type: "ManagerModePointsBar"; property bool highlightCurrentBar: true }
}
