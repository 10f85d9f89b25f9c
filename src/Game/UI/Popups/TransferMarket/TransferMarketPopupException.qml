import Vexo
import QtQuick.Layouts

// The cards that could not be put on sale, with the prices they were offered at.
DialogFrame {
    titleKey: "$M_TRANSFER_MARKET_SELL_EXCEPTION_TITLE"
    Script { type: "TransferMarketPopUpException" }

    HStack {
        Layout.fillHeight: false

        Paragraph { Layout.fillWidth: true; key: "$M_TRANSFER_MARKET_SELL_EXCEPTION_DESC"; color: Theme.muted }
        // How many cards were refused, on a pill as the other counts are.
        Badge { id: playersFailedCount; Layout.alignment: Qt.AlignTop; color: Theme.danger }
    }
    AdaptiveScroll {
        id: playersScroll
        Layout.fillWidth: true
        // As tall as its rows, up to a few of them.
        Layout.preferredHeight: Math.min(640, scrollView.contentHeight)
        itemTemplate: Component {
            Item {
                implicitHeight: 200
                Script { type: "TransferMarketExceptionScrollItem" }

                Rectangle { anchors { fill: parent; bottomMargin: Theme.gapSmall } radius: Theme.radius; color: Theme.card }
                HStack {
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
                            PlayerLivePerformanceIndicator { id: livePerformanceIcon; size: 32 }
                        }
                        Label { id: reason; Layout.fillWidth: true; size: Theme.fontSmall; color: Theme.danger; elide: Text.ElideRight }
                    }
                    CurrencyDisplay { id: price; currency: "Bp"; size: Theme.fontSmall; color: Theme.danger }
                }
            }
        }
    }
    PrimaryButton { id: confirmButton; Layout.fillWidth: true; key: "$COMMON_CONFIRM" }
}
