import Vexo
import QtQuick.Layouts

// The selected scouter and the cards chosen for it.
ScreenFrame {
    titleKey: "$M_TRADE_PLAYERLIST_TITLE"

    Script { type: "TradeMaterialScreen"; property list<Item> materialSlots: [slot0, slot1, slot2, slot3, slot4, slot5, slot6, slot7, slot8, slot9] }

    HeroCard {
        HStack {
            spacing: Theme.gap

            Rectangle {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 240
                radius: Theme.radius
                color: Theme.raised

                Picture { id: image; anchors.fill: parent; anchors.margins: 8 }
            }
            VStack {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gapSmall

                HStack {
                    Heading { id: name; Layout.fillWidth: true }
                    VipEmblemHolder { id: vipEmblem; visible: false }
                }
                Caption { id: description; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.Wrap }
                // Its sign, not its frame, starts where the lines above and below it do.
                LinkButton {
                    id: probNoticeLink
                    Layout.leftMargin: -compactInset
                    key: "$M_TRADE_PROB_NOTICE_LINK"
                    visible: false
                }
                TradeScoutConditionsDisplay { id: conditions; Layout.fillWidth: true }
            }
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        TradeMaterialSlot { id: slot0 }
        TradeMaterialSlot { id: slot1 }
        TradeMaterialSlot { id: slot2 }
        TradeMaterialSlot { id: slot3 }
        TradeMaterialSlot { id: slot4 }
        TradeMaterialSlot { id: slot5 }
        TradeMaterialSlot { id: slot6 }
        TradeMaterialSlot { id: slot7 }
        TradeMaterialSlot { id: slot8 }
        TradeMaterialSlot { id: slot9 }
    }
    Card {
        padding: Theme.gap
        spacing: Theme.gapSmall

        ValueLine { key: "$M_TRADE_PLAYERLIST_SELECTED"; Label { id: selectedPlayerCount; weight: Font.Bold } }
        ValueLine { key: "$M_TRADE_PLAYERLIST_OFFERS"; Label { id: activeOffersCount; weight: Font.Bold; color: Theme.accent } }
        ValueLine {
            key: "$M_TRADE_PLAYERLIST_TOTAL"
            // A total of many digits takes a smaller type rather than run out of the card.
            Label {
                id: totalPrice
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall
            }
        }
    }
    Spacer {}
    PrimaryButton { id: confirmButton; key: "$M_TRADE_PLAYERLIST_CONFIRM" }

    component ValueLine: HStack {
        property alias key: caption.key
        Label { id: caption; Layout.fillWidth: true; Layout.minimumWidth: implicitWidth; color: Theme.muted }
    }
}
