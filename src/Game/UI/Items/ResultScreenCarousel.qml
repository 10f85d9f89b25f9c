import Vexo
import QtQuick.Layouts

// The received things side by side: still up to five, a turning carousel beyond. Code places the cards.
Item {
    id: root

    property alias itemsParent: itemsParent
    // More cards than this turn in the carousel.
    property real carouselMovementThreshold: 5
    property bool revealsSelectedLast
    // The room under a card for the pointer of the selected one.
    property real pointerHeight: Theme.iconSize
    // Set by code: the turning row shows its page dots.
    property bool showsDots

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

    // The cards keep the strip under them for the pointer of the selected one; the turning row keeps clear of the page
    // dots below it and turns between its chevrons, off the side cards' art.
    Item { id: itemsParent; anchors { fill: parent; bottomMargin: root.pointerHeight } }
    Carousel {
        id: carousel
        anchors {
            left: carouselLeftButton.right; right: carouselRightButton.left; top: parent.top
            bottom: root.showsDots ? carouselDotsBar.top : parent.bottom
            leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall; bottomMargin: root.pointerHeight
        }
        scaleCurve: [Qt.point(-0.1, 0.45), Qt.point(0.16, 0.62), Qt.point(0.5, 1), Qt.point(0.84, 0.62), Qt.point(1.1, 0.45)]
        alphaCurve: [Qt.point(-0.1, 0), Qt.point(0.16, 0.6), Qt.point(0.5, 1), Qt.point(0.84, 0.6), Qt.point(1.1, 0)]
        movementDuration: 280
        sideItemShownShare: 0.7
    }
    IconButton { id: carouselLeftButton; icon: "chevron_left"; anchors { left: parent.left; verticalCenter: carousel.verticalCenter } }
    IconButton { id: carouselRightButton; icon: "chevron_right"; anchors { right: parent.right; verticalCenter: carousel.verticalCenter } }
    PageDotsBar { id: carouselDotsBar; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
}
