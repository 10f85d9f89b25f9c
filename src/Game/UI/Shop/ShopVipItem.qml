import Vexo
import QtQuick.Layouts

// A VIP grade for sale: its art, name and description, its limits, and its price.
Pressable {
    id: row

    implicitHeight: 300

    Script {
        type: "ShopVipItem"
        property list<Item> extraInfoDisplays: [extraInfo0, extraInfo1, extraInfo2]
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        border { width: 2; color: Theme.line }

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Rectangle {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 220
                radius: Theme.radiusSmall
                color: Theme.raised
                clip: true

                Picture { id: icon; anchors { fill: parent; margins: Theme.gapSmall } }
            }
            VStack {
                Layout.alignment: Qt.AlignTop
                spacing: 4

                Heading { id: productName; Layout.fillWidth: true; color: Theme.gold; elide: Text.ElideRight }
                Caption { id: description; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.Wrap }
                Caption { id: extraInfo0; Layout.fillWidth: true; color: Theme.text; visible: false }
                Caption { id: extraInfo1; Layout.fillWidth: true; color: Theme.text; visible: false }
                Caption { id: extraInfo2; Layout.fillWidth: true; color: Theme.text; visible: false }
                Spacer {}
                HStack {
                    Layout.fillWidth: false
                    spacing: Theme.gapSmall
                    CurrencyIcon { id: currencyIcon; size: 44 }
                    CurrencyValueDisplay { id: price; size: Theme.fontHeading }
                }
            }
        }
    }
    Rectangle {
        id: soldOutOverlay
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.scrim
        visible: false

        // Over the art, so that the lines that tell why stay readable under the cover.
        Label {
            id: soldOutLabel
            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 220
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            key: "$M_CASHSHOP_CHAIN_SOLD_OUT"
            size: Theme.fontHeading
            weight: Font.Bold
        }
    }
}
