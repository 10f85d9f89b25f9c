import Vexo
import QtQuick.Layouts

// The page of an event tab of the shop: its banners, one under another.
ShopTabFrame {
    // Which of the shop's event tabs this page is.
    property int tab

    Script {
        type: "WebMallEventTab"
        property Component bannerType1: WebMallBanner { bannerHeight: 320 }
        property Component bannerType2: WebMallBanner { bannerHeight: 552 }
    }

    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        visibilityThreshold: 0
        spacing: 0
        topPadding: Theme.gap
        emptyIcon: "celebration"
        emptyKey: "$M_CASHSHOP_WEBMALL_EMPTY"
        emptyDetailKey: "$M_CASHSHOP_WEBMALL_EMPTY_DESC"
    }
}
