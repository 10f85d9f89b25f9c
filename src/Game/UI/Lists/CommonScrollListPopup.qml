import Vexo
import QtQuick.Layouts

SheetFrame {
    id: popup

    // Set from the list's entry in content/config/ScrollableLists.json.
    property real titleBarHeight: Theme.touch
    property real viewportPaddingTop
    property real viewportPaddingBottom
    property real viewportPaddingRight

    tall: true

    Script { type: "CommonScrollListPopup" }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: popup.titleBarHeight - Theme.touch

        AdaptiveScroll {
            id: scroll
            anchors {
                fill: parent
                topMargin: popup.viewportPaddingTop
                bottomMargin: popup.viewportPaddingBottom
                rightMargin: popup.viewportPaddingRight
            }
            emptyIcon: "search_off"
            emptyKey: "$M_LIST_NO_MATCHES"
        }
        Item { id: customScrollParent; anchors.fill: parent }
    }
}
