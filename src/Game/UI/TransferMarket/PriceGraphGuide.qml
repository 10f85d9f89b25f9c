import Vexo

// The day under the finger: a line across the graph, a dot on each line, and the date and prices above the graph.
Item {
    id: guideContainer

    property color firstColor: Theme.accent
    property color secondColor: Theme.gold
    // How far above the graph the day's box may rise before it lies over the graph instead, clear of what is above.
    property real headroom: 1000000

    anchors.fill: parent
    visible: false

    Script { type: "PriceGraphGuideContainer" }

    Item {
        id: guideView

        property real across

        anchors.fill: parent

        Script { type: "PriceGraphGuide" }

        component Dot: Rectangle {
            property real across
            property real up

            x: guideView.width * across - width / 2
            y: guideView.height * (1 - up) - height / 2
            width: 28
            height: 28
            radius: 14
            border { color: Theme.background; width: 4 }
        }

        Rectangle {
            id: line
            x: guideView.width * guideView.across - width / 2
            y: -Theme.gapSmall
            width: 2
            height: guideView.height - y
            color: Theme.wash(Theme.accent, 0.6)

            Script { type: "UiMinimumPixelSizeLimiter"; property real minPixelWidth: 1 }
        }
        Dot { id: firstDot; color: guideContainer.firstColor }
        Dot { id: secondDot; color: guideContainer.secondColor }
        Card {
            id: box
            x: Math.max(0, Math.min(line.x - width / 2, guideView.width - width))
            y: Math.max(line.y - height, -guideContainer.headroom)
            padding: 16
            spacing: 4
            radius: Theme.radiusSmall
            color: Theme.raised

            Label { id: dateLabel; size: Theme.fontCaption; color: Theme.muted }
            VStack {
                spacing: 4

                HStack {
                    id: firstPriceContainer
                    spacing: Theme.gapSmall

                    Rectangle { width: 16; height: 16; radius: 8; color: guideContainer.firstColor }
                    CurrencyDisplay { id: firstPrice; currency: "Bp"; size: Theme.fontCaption }
                }
                HStack {
                    id: secondPriceContainer
                    spacing: Theme.gapSmall

                    Rectangle { width: 16; height: 16; radius: 8; color: guideContainer.secondColor }
                    CurrencyDisplay { id: secondPrice; currency: "Bp"; size: Theme.fontCaption }
                }
            }
        }
    }
}
