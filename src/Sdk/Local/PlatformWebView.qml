import Vexo
import QtQuick.Layouts

SheetFrame {
    tall: true

    Script {
        type: "PlatformWebView"

        property Component heading: Heading { Layout.fillWidth: true; Layout.topMargin: Theme.gap; wrapMode: Text.Wrap; color: Theme.accent }
        property Component paragraph: Paragraph {}
    }

    Divider {}
    LoadingState { id: loading }
    EmptyState { id: failure; icon: "cloud_off"; key: "$PLATFORM_PAGE_FAILED"; visible: false }
    ScrollColumn { id: page; Layout.fillHeight: true; visible: false }
    SecondaryButton { id: browserButton; key: "$PLATFORM_PAGE_OPEN_BROWSER" }
}
