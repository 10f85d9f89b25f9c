import Vexo
import QtQuick.Layouts

// The page of a shop tab: what lies between the shop's strip and the bottom menu.
ScreenFrame {
    default property alias page: page.data
    // Set by code.
    property bool hasProbabilityLink

    hasHeader: false
    navigatesBack: false
    margin: 0
    bottomInset: Theme.bottomMenuHeight

    VStack {
        id: page
        // Below the shop's strip, which is 200 high, and the odds link's bar of 80 while there is one.
        Layout.topMargin: Theme.headerHeight + 200 + (hasProbabilityLink ? 80 : 0)
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.fillHeight: true
        spacing: Theme.gap
    }
}
