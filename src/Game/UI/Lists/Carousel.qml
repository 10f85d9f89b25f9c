import Vexo
import QtQuick.Layouts

// As it stands, three places with the middle one selected, large and on top.
Item {
    id: gestureComponent

    // Each key is a share of the width, and the value there.
    property var scaleCurve: [Qt.point(-0.1, 0.5), Qt.point(0.18, 0.7), Qt.point(0.5, 1), Qt.point(0.82, 0.7), Qt.point(1.1, 0.5)]
    property var alphaCurve: [Qt.point(-0.1, 0), Qt.point(0.18, 0.55), Qt.point(0.5, 1), Qt.point(0.82, 0.55), Qt.point(1.1, 0)]
    // Of an item's centre above the bottom edge, as a share of the height.
    property var positionCurve: [Qt.point(0, 0.5)]
    property int firstItemPosition: 2
    // On top lies 0 the left, 1 the middle, 2 the right.
    property int sortingType: 1
    property int movementDuration: 250
    // Above 0, items too wide for the row shrink until each beside the middle one shows this share of its width.
    property real sideItemShownShare: 0
    property int gesturesAxis: 1
    property real horizontalThreshold: 0.08
    // The row follows the finger, and moves on when it lifts.
    property bool processOnlyOnPointerUp: true
    readonly property point pivot: Qt.point(0, 0)

    Layout.fillWidth: true

    Script { type: "Carousel" }
}
