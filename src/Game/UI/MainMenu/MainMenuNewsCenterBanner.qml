import Vexo
import QtQuick.Layouts

Item {
    id: news

    // Banners offered while the news have not come, where the server shows the news center: records of `image`
    // (art), `title`, `subtitle` and `url`.
    property var debugItemsData: []

    Layout.fillWidth: true
    implicitHeight: 240
    clip: true

    Script {
        type: "MainMenuNewsCenterBanner"
        property Component itemTemplate: NewsBannerItem { width: news.width; height: news.height }
    }

    // One place, as wide as the banner.
    Carousel {
        id: carousel
        anchors.fill: parent
        scaleCurve: [Qt.point(-0.55, 1), Qt.point(0.5, 1), Qt.point(1.55, 1)]
        alphaCurve: [Qt.point(-0.55, 0), Qt.point(0.5, 1), Qt.point(1.55, 0)]
        firstItemPosition: 1
    }
}
