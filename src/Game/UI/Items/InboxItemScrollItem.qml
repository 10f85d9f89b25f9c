import Vexo
import QtQuick.Layouts

// One inbox entry: the first item's picture, its name and count, where it came from and how long it waits.
Item {
    id: row

    property alias image: image
    property alias itemName: itemName
    property alias quantity: quantity
    property alias originTag: originTag
    property alias expireLabel: expireLabel
    property alias originLabel: originLabel

    // Set by code.
    property bool isNew
    property bool expires
    property int origin
    // The picture of each way an entry arrives.
    property string originSpriteReward: "emoji_events"
    property string originSpriteEvent: "event"
    property string originSpriteMission: "assignment_turned_in"
    property string originSpriteBuy: "shopping_cart"
    property string originSpritePresent: "card_giftcard"

    implicitHeight: 200
    Script { type: "InboxItemScrollItem" }

    Item {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: button.pressed ? Theme.raised : Theme.card
        }
        // Under the content, as the taps reach it through the labels.
        Pressable { id: button; anchors.fill: parent }
        Item {
            anchors.fill: parent

            HStack {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                Rectangle {
                    Layout.preferredWidth: 156
                    Layout.fillHeight: true
                    radius: Theme.radiusSmall
                    color: Theme.raised

                    Picture { id: image; anchors { fill: parent; margins: Theme.gapSmall } }
                    Badge {
                        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                        color: Theme.scrim
                        implicitWidth: quantity.implicitWidth + 24
                        Label { id: quantity; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold }
                    }
                }
                VStack {
                    Layout.fillWidth: true
                    spacing: 6

                    HStack {
                        Layout.fillHeight: false
                        spacing: Theme.gapSmall

                        Badge {
                            color: row.origin === 5 ? Theme.gold : row.origin === 4 ? Theme.blue : Theme.raised
                            implicitWidth: originContent.implicitWidth + 32

                            HStack {
                                id: originContent
                                anchors.centerIn: parent
                                spacing: 6

                                Icon {
                                    id: originIcon
                                    size: 32
                                    color: originTag.color
                                }
                                Label {
                                    id: originTag
                                    size: Theme.fontCaption
                                    weight: Font.Bold
                                    color: row.origin === 5 || row.origin === 4 ? Theme.ink : Theme.text
                                }
                            }
                        }
                        Badge { key: "$M_CRESTS_NEW"; color: Theme.danger; visible: row.isNew }
                        Spacer {}
                    }
                    Label { id: itemName; Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                    Caption { id: originLabel; Layout.fillWidth: true; elide: Text.ElideRight }
                }
                VStack {
                    Layout.fillWidth: false
                    spacing: 6

                    Icon { Layout.alignment: Qt.AlignRight; name: "chevron_right"; color: Theme.muted }
                    Caption { id: expireLabel; color: Theme.gold; visible: row.expires }
                }
            }
        }
    }
}
