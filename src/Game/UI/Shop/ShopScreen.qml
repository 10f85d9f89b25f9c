import Vexo
import QtQuick.Layouts

// The shop's strip of tabs, under the top bar. Each tab's own slice lies beneath it and fills the page.
Item {
    id: screen

    property Item transitionIn: entrance
    property bool playTransitionOutAnimation: false
    property list<Item> tabButtons: [hotNewTabButton, vipTabButton, currencyTabButton, packagesTabButton,
        itemsTabButton, chainedPackagesTabButton, targetedTabButton, event0TabButton, event1TabButton,
        event2TabButton]

    anchors.fill: parent
    Script { type: "ShopScreen" }

    Sequence { id: entrance; Step { target: strip; property: "opacity"; from: 0; to: 1; duration: Theme.quick } }

    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        // Under the strip; the tabs make room for it while it shows.
        LinkButton {
            id: probabilityButton
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: Theme.headerHeight + 200 + (80 - height) / 2
            height: 72
            key: "$M_CASHSHOP_PROBABILITY_BUTTON"
            visible: false
        }
        Rectangle {
            id: strip
            y: Theme.headerHeight
            width: parent.width
            height: 200
            color: Theme.background

            RowLayout {
                id: title
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: 96

                Title { key: "$M_CASHSHOP_TITLE"; Layout.fillWidth: true }
                CurrenciesBar {}
            }
            ScrollView {
                id: tabsScroll
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom }
                vertical: false
                elastic: contentWidth > width + 1
                contentWidth: tabs.implicitWidth + 2 * Theme.margin
                revealMargin: Theme.margin

                TabNavigation {
                    id: tabs
                    x: Theme.margin
                    width: implicitWidth
                    implicitWidth: tabs.row.implicitWidth
                    height: parent.height
                    divided: false
                    selectedButtonColor: Theme.accent
                    selectedTextColor: Theme.ink
                    defaultButtonColor: Theme.raised
                    defaultTextColor: Theme.text
                    row.spacing: Theme.gapSmall

                    ShopTabButton { id: hotNewTabButton; key: "$M_CASHSHOP_TAB_HOTNEW" }
                    ShopTabButton { id: vipTabButton; key: "$M_CASHSHOP_TAB_VIP"; visible: false }
                    ShopTabButton { id: currencyTabButton; key: "$M_CASHSHOP_TAB_CURRENCY" }
                    ShopTabButton { id: packagesTabButton; key: "$M_CASHSHOP_TAB_PACKAGES" }
                    ShopTabButton { id: itemsTabButton }
                    ShopTabButton { id: chainedPackagesTabButton; key: "$M_CASHSHOP_TAB_CHAIN" }
                    ShopTabButton { id: targetedTabButton; key: "$M_CASHSHOP_TAB_TARGETED"; visible: false }
                    ShopTabButton { id: event0TabButton; visible: false }
                    ShopTabButton { id: event1TabButton; visible: false }
                    ShopTabButton { id: event2TabButton; visible: false }
                }
            }
        }
    }
}
