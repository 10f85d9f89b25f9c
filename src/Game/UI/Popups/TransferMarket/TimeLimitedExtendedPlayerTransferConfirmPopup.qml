import Vexo
import QtQuick.Layouts

// The loans in the club that a pack lengthened: how long each had left before, and how long now.
DialogFrame {
    titleKey: "$M_POPUP_TIMELIMITPLAYER_EXTEND_TITLE"
    Script { type: "TransferMarketPopUpBuyTimeLimitedExtensionPlayer"; property real maxScrollHeight: 1000 }

    Paragraph { key: "$M_POPUP_TIMELIMITPLAYER_EXTEND_DESC"; Layout.fillWidth: true; centered: true; color: Theme.muted }
    Item {
        id: scrollViewport
        Layout.fillWidth: true

        AdaptiveScroll {
            id: playersRoot
            anchors.fill: parent
            itemTemplate: Component {
                Item {
                    implicitHeight: playerDataSynchronizer.implicitHeight + 40 + Theme.gapSmall

                    Script { type: "TimeLimitedExtendedPlayerTransferConfirmPopupScrollItem" }

                    Rectangle { anchors.fill: parent; anchors.bottomMargin: Theme.gapSmall; radius: Theme.radius; color: Theme.raised }
                    VStack {
                        id: playerDataSynchronizer
                        anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }
                        spacing: Theme.gapSmall

                        PlayerSummary { showsSalary: false }
                        GridLayout {
                            columns: 2
                            columnSpacing: Theme.gap
                            rowSpacing: 4

                            Label { key: "$M_POPUP_TIMELIMITPLAYER_EXTEND_BEFORE"; color: Theme.muted; size: Theme.fontSmall }
                            Label { id: before; size: Theme.fontSmall; color: Theme.muted; Layout.fillWidth: true }
                            Label { key: "$M_POPUP_TIMELIMITPLAYER_EXTEND_AFTER"; color: Theme.muted; size: Theme.fontSmall }
                            Label { id: after; size: Theme.fontSmall; weight: Font.Bold; color: Theme.accent; Layout.fillWidth: true }
                        }
                    }
                }
            }
        }
    }
    PrimaryButton { id: confirmButton; Layout.fillWidth: true; key: "$COMMON_CONFIRM" }
}
