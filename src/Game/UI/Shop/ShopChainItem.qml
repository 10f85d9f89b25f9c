import Vexo
import QtQuick.Layouts

// A chain on its tab: its name and progress, the current step with its price, and the strip of steps.
Pressable {
    id: row

    property alias chainName: chainName
    property alias productName: productName
    property alias progressLabel: progressLabel
    property alias description: description
    property alias price: price
    property alias packages: packages

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    Script {
        type: "ShopChainItem"
        property list<Item> extraInfoDisplays: [extraInfo0, extraInfo1, extraInfo2]
    }
    FontMetrics { id: lineMetrics; font.pixelSize: Theme.fontSmall }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card

        VStack {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gapSmall

            HStack {
                spacing: Theme.gapSmall

                Label { id: chainName; weight: Font.Bold; elide: Text.ElideRight }
                Caption { key: "$M_CASHSHOP_CHAIN_ROW_KIND"; color: Theme.muted }
                Spacer {}
                Label { id: progressLabel; size: Theme.fontSmall; color: Theme.muted }
            }
            HStack {
                spacing: Theme.gap

                Rectangle {
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 150
                    radius: Theme.radiusSmall
                    color: Theme.raised
                    clip: true

                    Picture { id: icon; anchors { fill: parent; margins: Theme.gapSmall } }
                }
                VStack {
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    Label { id: productName; Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                    Caption { id: description; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
                    // Room for every line, shown or not: all rows are as tall as the list measures them.
                    VStack {
                        Layout.preferredHeight: 3 * lineMetrics.height + 2 * spacing
                        spacing: 2

                        Caption { id: extraInfo0; Layout.fillWidth: true; color: Theme.text; elide: Text.ElideRight; visible: false }
                        Caption { id: extraInfo1; Layout.fillWidth: true; color: Theme.text; elide: Text.ElideRight; visible: false }
                        Caption { id: extraInfo2; Layout.fillWidth: true; color: Theme.text; elide: Text.ElideRight; visible: false }
                        Spacer {}
                    }
                    HStack {
                        Layout.fillWidth: false
                        spacing: Theme.gapSmall
                        CurrencyIcon { id: currencyIcon; size: 40 }
                        CurrencyValueDisplay { id: price; size: Theme.fontBody }
                    }
                }
            }
            ShopChainPackagesScroll { id: packages; Layout.fillWidth: true }
        }
    }
    Rectangle {
        id: soldOutOverlay
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.scrim
        visible: false

        Label {
            anchors.centerIn: parent
            key: "$M_CASHSHOP_CHAIN_SOLD_OUT"
            size: Theme.fontHeading
            weight: Font.Bold
        }
    }
}
