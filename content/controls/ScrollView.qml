import Vexo
import QtQuick.Layouts

// A surface that scrolls along one axis, on which code places rows itself.
Flickable {
    property bool vertical: true
    property bool elastic: true
    property Item content: contentItem

    Layout.fillWidth: true
    Layout.fillHeight: vertical
    clip: true
    flickableDirection: vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
    boundsBehavior: elastic ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
}
