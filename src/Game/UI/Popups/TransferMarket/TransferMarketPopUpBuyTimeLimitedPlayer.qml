import Vexo
import QtQuick.Layouts

// The loans that bought orders brought in: a row for each with its fee.
DialogFrame {
    titleKey: "$M_TRANSFER_MARKET_TIMELIMIT_POPUP_TITLE"
    Script { type: "TransferMarketPopUpBuyTimeLimitedPlayer"; property real maxScrollHeight: 1000 }

    Paragraph { key: "$M_TRANSFER_MARKET_TIMELIMIT_POPUP_DESC"; Layout.fillWidth: true; centered: true; color: Theme.muted }
    Item {
        id: scrollViewport
        Layout.fillWidth: true

        AdaptiveScroll {
            id: playersRoot
            anchors.fill: parent
            itemTemplate: Component {
                Item {
                    implicitHeight: playerDataSynchronizer.implicitHeight + 40 + Theme.gapSmall

                    Script { type: "TransferMarketPopUpBuyTimeLimitedPlayerScrollItem" }

                    Rectangle { anchors.fill: parent; anchors.bottomMargin: Theme.gapSmall; radius: Theme.radius; color: Theme.raised }
                    HStack {
                        id: playerDataSynchronizer
                        anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }
                        spacing: Theme.gap

                        PlayerSummary { showsSalary: false; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
                        VStack {
                            Layout.fillWidth: false
                            spacing: 4

                            Label { key: "$M_TRANSFER_MARKET_TIMELIMIT_POPUP_FEE"; color: Theme.muted; size: Theme.fontSmall; Layout.alignment: Qt.AlignRight }
                            CurrencyDisplay { id: fee; currency: "Bp"; size: Theme.fontBody; Layout.alignment: Qt.AlignRight }
                        }
                    }
                }
            }
        }
    }
    PrimaryButton { id: confirmButton; Layout.fillWidth: true; key: "$COMMON_CONFIRM" }
}
