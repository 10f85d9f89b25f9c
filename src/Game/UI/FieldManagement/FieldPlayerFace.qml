import Vexo

// What a token and a bench entry have in common. Code sets the states.
Item {
    readonly property point pivot: Qt.point(0.5, 0.5)

    property bool highlighted
    // Its card is being dragged, its loan has run out, or it cannot be picked.
    property bool lifted
    property bool expired
    property bool locked
    property bool overCap
    readonly property real presence: lifted ? 0.35 : expired || locked ? 0.5 : 1
}
