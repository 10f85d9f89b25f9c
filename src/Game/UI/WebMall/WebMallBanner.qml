import Vexo

// A banner of an event tab: its picture, and room below it.
Pressable {
    id: banner

    // The picture's height; code sets both heights for the tab's kind of banner.
    property real bannerHeight: 320
    // Set by code: the picture has arrived.
    property bool loaded

    Script { type: "WebMallBanner"; property Item button: banner }

    implicitHeight: frame.height + emptySpace.height

    Rectangle {
        id: frame
        width: parent.width
        height: bannerImage.height
        radius: Theme.radius
        color: Theme.raised
        clip: true

        Picture {
            id: bannerImage
            width: parent.width
            height: banner.bannerHeight
            fillMode: Picture.Crop
            opacity: banner.loaded ? 1 : 0
        }
        Spinner { anchors.centerIn: parent; visible: !banner.loaded }
    }
    Item { id: emptySpace; y: frame.height; width: parent.width; height: 100 }
}
