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
