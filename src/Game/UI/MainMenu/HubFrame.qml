import Vexo
import QtQuick.Layouts

// The page of a tab: what lies between the top bar and the bottom menu.
ScreenFrame {
    default property alias page: page.data
    // Set while the top bar and the bottom menu make way for the page: it then takes their room.
    property bool overBars
    // Where the page begins, below the top bar or at the top of the screen.
    readonly property int pageTop: overBars ? Theme.margin : Theme.headerHeight

    hasHeader: false
    navigatesBack: false
    margin: 0
    bottomInset: overBars ? 0 : Theme.bottomMenuHeight

    VStack {
        id: page
        Layout.topMargin: pageTop
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
    }
}
