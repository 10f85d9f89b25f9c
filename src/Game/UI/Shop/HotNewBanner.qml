import Vexo
import QtQuick.Layouts

// The front tab's banners: a picture that slides to the next, over its page dots.
VStack {
    id: banner

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gapSmall

    Script { type: "HotNewBanner" }

    Sequence {
        id: nextBannerTransition
        Step { target: nextImage; property: "x"; from: images.width; to: 0; duration: Theme.transition }
        Step { target: currentImage; property: "x"; from: 0; to: -images.width; duration: Theme.transition }
    }

    Pressable {
        id: bannerArea
        Layout.fillWidth: true
        implicitHeight: 400

        Rectangle {
            id: images
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.raised
            clip: true

            Picture { id: currentImage; width: parent.width; height: parent.height; fillMode: Picture.Crop }
            Picture {
                id: nextImage
                x: parent.width
                width: parent.width
                height: parent.height
                fillMode: Picture.Crop
            }
        }
    }
    PageDotsBar { id: carouselDotsBar; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false }
}
