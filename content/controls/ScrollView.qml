import Vexo
import QtQuick.Layouts

// A surface that scrolls along one axis, on which code places rows itself.
Flickable {
    id: view

    property bool vertical: true
    property bool elastic: true
    property Item content: contentItem
    // How far one notch of a mouse wheel moves the content. A list makes it the length of its first row.
    property real wheelStep: 100
    // An item of the content that is held whole in view: the view moves as little as it must, now and whenever the
    // item, the content or the view changes its size. `revealMargin` of the content stays in view beside it.
    property Item revealed
    property real revealMargin: 0

    function reveal() {
        if (!revealed)
            return
        const place = revealed.mapToItem(contentItem, 0, 0)
        const start = (vertical ? place.y : place.x) - revealMargin
        const end = (vertical ? place.y + revealed.height : place.x + revealed.width) + revealMargin
        const length = vertical ? height : width
        const first = vertical ? originY : originX
        const last = first + Math.max((vertical ? contentHeight : contentWidth) - length, 0)
        const at = vertical ? contentY : contentX
        const moved = Math.min(Math.max(start < at ? start : end > at + length ? end - length : at, first), last)
        if (moved === at)
            return
        cancelFlick()
        if (vertical) contentY = moved; else contentX = moved
    }
    onRevealedChanged: Qt.callLater(reveal)
    onWidthChanged: if (revealed) Qt.callLater(reveal)
    onHeightChanged: if (revealed) Qt.callLater(reveal)
    onContentWidthChanged: if (revealed) Qt.callLater(reveal)
    onContentHeightChanged: if (revealed) Qt.callLater(reveal)

    Layout.fillWidth: true
    Layout.fillHeight: vertical
    clip: true
    flickableDirection: vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
    boundsBehavior: elastic ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    maximumFlickVelocity: 9000
    flickDeceleration: 4000

    // A touchpad's smooth scrolling stays the surface's own; a wheel's notches move it in steps. A turn across the
    // axis is left to what holds the surface, so that a row that scrolls sideways does not stop its list.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse
        orientation: view.vertical ? Qt.Vertical : Qt.Horizontal
        target: null
        onWheel: (event) => {
            const step = -(view.vertical ? event.angleDelta.y : event.angleDelta.x) / 120 * view.wheelStep
            view.cancelFlick()
            if (view.vertical) {
                const end = view.originY + Math.max(view.contentHeight - view.height, 0)
                view.contentY = Math.min(Math.max(view.contentY + step, view.originY), end)
            } else {
                const end = view.originX + Math.max(view.contentWidth - view.width, 0)
                view.contentX = Math.min(Math.max(view.contentX + step, view.originX), end)
            }
        }
    }
}
