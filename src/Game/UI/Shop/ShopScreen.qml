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

    // The pills share the room that the strip leaves beside their labels, from roomy down to snug; only tabs that
    // do not fit even snug make the strip scroll.
    readonly property real tabPadding: {
        let labels = 0
        let shown = 0
        for (let index = 0; index < tabButtons.length; ++index) {
            const button = tabButtons[index]
            if (button && button.visible) {
                labels += button.label.implicitWidth + button.markRoom
                ++shown
            }
        }
        const room = tabsScroll.width - 2 * Theme.margin - Math.max(0, shown - 1) * tabs.row.spacing - labels
        return shown ? Math.max(40, Math.min(72, room / shown)) : 72
    }

    anchors.fill: parent
    Script { type: "ShopScreen"; property real stripLeftMargin: tabs.x }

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

                    ShopTabButton { id: hotNewTabButton; padding: screen.tabPadding; key: "$M_CASHSHOP_TAB_HOTNEW" }
                    ShopTabButton { id: vipTabButton; padding: screen.tabPadding; key: "$M_CASHSHOP_TAB_VIP"; visible: false }
                    ShopTabButton { id: currencyTabButton; padding: screen.tabPadding; key: "$M_CASHSHOP_TAB_CURRENCY" }
                    ShopTabButton { id: packagesTabButton; padding: screen.tabPadding; key: "$M_CASHSHOP_TAB_PACKAGES" }
                    ShopTabButton { id: itemsTabButton; padding: screen.tabPadding }
                    ShopTabButton { id: chainedPackagesTabButton; padding: screen.tabPadding; key: "$M_CASHSHOP_TAB_CHAIN" }
                    ShopTabButton { id: targetedTabButton; padding: screen.tabPadding; key: "$M_CASHSHOP_TAB_TARGETED"; visible: false }
                    ShopTabButton { id: event0TabButton; padding: screen.tabPadding; visible: false }
                    ShopTabButton { id: event1TabButton; padding: screen.tabPadding; visible: false }
                    ShopTabButton { id: event2TabButton; padding: screen.tabPadding; visible: false }
                }
            }
            // Where more tabs lie beyond an edge, the strip fades out there, so that a tab cut by the edge reads as
            // the start of more rather than as a broken one.
            EdgeFade { id: startFade; anchors.left: tabsScroll.left; visible: tabsScroll.contentX > 1 }
            EdgeFade {
                id: endFade
                anchors.right: tabsScroll.right
                rotation: 180
                visible: tabsScroll.contentX + tabsScroll.width < tabsScroll.contentWidth - 1
            }
        }
    }

    component EdgeFade: Rectangle {
        anchors { top: tabsScroll.top; bottom: tabsScroll.bottom }
        width: Theme.margin * 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 1; color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0) }
        }
    }
}
