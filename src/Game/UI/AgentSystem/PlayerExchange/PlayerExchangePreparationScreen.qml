import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_SPID_AGENT_SCREEN_TITLE"

    Script {
        type: "PlayerExchangePreparationScreen"
        property color bannerTextColorNormal: Theme.text
        property color bannerTextColorTm: Theme.gold
        property list<Item> itemCards: [itemCard0, itemCard1, itemCard2]
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: body.implicitHeight

        VStack {
            id: body
            width: parent.width
            spacing: Theme.gap

            // What comes back.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 520
                radius: Theme.radius
                color: Theme.card
                clip: true

                Picture { id: backgroundImage; anchors.fill: parent; fillMode: Picture.Crop; opacity: 0.6 }
                // The player who comes back, standing at the banner's side, with the items beside his card.
                Item {
                    id: rewardContainer
                    anchors.fill: parent
                    Script {
                        type: "PlayerExchangeRewardContainer"
                        property list<Item> rewardItems: [rewardItem0, rewardItem1, rewardItem2, rewardItem3]
                    }
                    Item {
                        id: playerImageContainer
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.padding }
                        width: 340
                        height: 420
                        Picture { id: playerImage; anchors.fill: parent; fillMode: Picture.Fit }
                    }
                }
                VStack {
                    anchors { fill: parent; margins: Theme.padding }
                    spacing: Theme.gapSmall
                    Title { id: titleText; Layout.fillWidth: true; centered: true }
                    HStack {
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: Theme.padding
                        Layout.fillWidth: false
                        spacing: Theme.gap
                        PlayerExchangeCard { id: topCard }
                        VStack {
                            Layout.alignment: Qt.AlignVCenter
                            Layout.fillWidth: false
                            spacing: Theme.gapSmall
                            PlayerExchangeRewardItem { id: rewardItem0 }
                            PlayerExchangeRewardItem { id: rewardItem1 }
                            PlayerExchangeRewardItem { id: rewardItem2 }
                            PlayerExchangeRewardItem { id: rewardItem3 }
                        }
                        // Shown only while nothing is chosen, beside the empty card and clear of the art's emblem.
                        Paragraph {
                            id: descriptionText
                            Layout.alignment: Qt.AlignVCenter
                            Layout.preferredWidth: 360
                            key: "$SPID_AGENT_SCREEN_EMPTY_DESC"
                            size: Theme.fontSmall
                            color: Theme.muted
                        }
                    }
                }
            }
            Icon { Layout.alignment: Qt.AlignHCenter; name: "arrow_upward"; size: 48; color: Theme.accent }
            // What goes.
            HStack {
                spacing: Theme.gap
                Item {
                    id: playerSlot
                    Layout.preferredWidth: targetCard.implicitWidth
                    Layout.preferredHeight: targetCard.implicitHeight
                    Script { type: "PlayerExchangeHoldAndRelease" }
                    PlayerExchangeCard { id: targetCard; anchors.fill: parent }
                    IconButton {
                        id: clearButton
                        anchors { right: parent.right; top: parent.top }
                        icon: "close"
                        color: Theme.danger
                        tint: Theme.ink
                        visible: false
                    }
                }
                VStack {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    HStack {
                        spacing: Theme.gapSmall
                        MaterialCard { id: itemCard0; Layout.fillWidth: true; Layout.preferredHeight: 300 }
                        MaterialCard { id: itemCard1; Layout.fillWidth: true; Layout.preferredHeight: 300 }
                        MaterialCard { id: itemCard2; Layout.fillWidth: true; Layout.preferredHeight: 300 }
                    }
                    AgentSystemConditions { id: conditions }
                }
            }
            HStack {
                id: requestHint
                Icon { name: "warning"; color: Theme.gold }
                Caption { Layout.fillWidth: true; key: "$SPID_AGENT_SCREEN_REQUEST_HINT"; color: Theme.gold }
            }
        }
    }
    PrimaryButton { id: requestButton; Layout.fillWidth: true; key: "$M_SPID_AGENT_SCREEN_REQUEST" }
}
