import Vexo
import QtQuick.Layouts

// The received things side by side: still up to five, a turning carousel beyond. Code places the cards.
Item {
    id: root

    property alias itemsParent: itemsParent
    // More cards than this turn in the carousel.
    property real carouselMovementThreshold: 5
    property bool revealsSelectedLast

    Layout.fillWidth: true
    Layout.preferredHeight: 640
    implicitHeight: 640

    Script {
        type: "ResultScreenCarousel"
        property real carouselMovementThreshold: root.carouselMovementThreshold
        property bool revealsSelectedLast: root.revealsSelectedLast
        property real selectedScale: 1.12
        property var normalizedSpacing: [0, 0.5, 0.33, 0.24, 0.19]
    }

    Item { id: itemsParent; anchors.fill: parent }
    Carousel {
        id: carousel
        anchors.fill: parent
        scaleCurve: [Qt.point(-0.1, 0.45), Qt.point(0.16, 0.62), Qt.point(0.5, 1), Qt.point(0.84, 0.62), Qt.point(1.1, 0.45)]
        alphaCurve: [Qt.point(-0.1, 0), Qt.point(0.16, 0.6), Qt.point(0.5, 1), Qt.point(0.84, 0.6), Qt.point(1.1, 0)]
        movementDuration: 280
    }
    IconButton { id: carouselLeftButton; icon: "chevron_left"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } }
    IconButton { id: carouselRightButton; icon: "chevron_right"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    PageDotsBar { id: carouselDotsBar; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
}
