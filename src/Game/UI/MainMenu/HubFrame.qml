import Vexo

// The page of a tab: what lies between the top bar and the bottom menu.
ScreenFrame {
    default property alias page: page.data

    hasHeader: false
    navigatesBack: false
    margin: 0
    bottomInset: Theme.bottomMenuHeight

    VStack {
        id: page
        Layout.topMargin: Theme.headerHeight
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
    }
}
