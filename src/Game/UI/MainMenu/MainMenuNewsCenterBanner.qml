import Vexo
import QtQuick.Layouts

Item {
    id: news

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
