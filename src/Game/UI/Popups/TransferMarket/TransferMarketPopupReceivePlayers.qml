import Vexo
import QtQuick.Layouts

// The players that bought orders brought in: their cards, a row for each with its price, and the total paid.
DialogFrame {
    id: frame

    Script {
        type: "TransferMarketPopUpReceivePlayers"
        property Item title: frame.title
        property Component carouselItem: Item {
            width: 360
            height: 501

            Script { type: "TransferMarketReceivePlayersCarouselItem" }

            PlayerCardContainer { id: playerCard; anchors.fill: parent }
            Item { id: gestureComponent; anchors.fill: parent }
        }
    }

    Item { id: cardPool; visible: false }
    Paragraph { id: description; Layout.fillWidth: true; centered: true; color: Theme.muted }
    // Two cards stand side by side: turning, the other one would show on either side of the selected one.
    ResultScreenCarousel { id: carousel; carouselMovementThreshold: 2; Layout.preferredHeight: 620 }
    AdaptiveScroll {
        id: playersScroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        // As tall as its rows, as far as the screen allows, and never so short that it cannot be scrolled.
        Layout.preferredHeight: scrollView.contentHeight
        Layout.minimumHeight: Math.min(320, scrollView.contentHeight)
        itemTemplate: Component {
            Item {
                id: row

                property bool highlighted

                implicitHeight: 160

                Script { type: "TransferMarketReceivePlayersScrollItem" }

                ResultRowFace { id: face; highlighted: row.highlighted }
                Pressable { id: button; anchors.fill: parent }
                HStack {
                    id: playerDataSynchronizer
                    anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }
                    spacing: Theme.gap

                    PlayerPortrait { size: 112 }
                    VStack {
                        Layout.fillWidth: true
                        spacing: 6

                        PlayerClassNameDisplay { id: classNameDisplay; Layout.fillWidth: true; size: Theme.fontBody; shrinks: true }
                        HStack {
                            spacing: Theme.gapSmall

                            PlayerPositionDisplay { id: positionDisplay; size: 40 }
                            Label { id: ovr; weight: Font.Bold }
                            GradeIcon { id: grade; Layout.preferredWidth: 70; Layout.preferredHeight: 40 }
                        }
                    }
                    CurrencyDisplay { id: buyPrice; currency: "Bp"; size: Theme.fontSmall; showAll: true }
                }
            }
        }
    }
    Card {
        padding: Theme.gap

        HStack {
            Label { Layout.fillWidth: true; key: "$M_TRANSFER_MARKET_SELLLIST_POPUP_TOTALPRICE"; color: Theme.muted }
            CurrencyDisplay { id: buyPrice; currency: "Bp"; size: Theme.fontHeading; color: Theme.gold; showAll: true }
        }
    }
    PrimaryButton { id: confirmButton; Layout.fillWidth: true; key: "$COMMON_CONFIRM" }
}
