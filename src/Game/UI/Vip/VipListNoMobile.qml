import Vexo
import QtQuick.Layouts

// The top grades, one row each, beside the picture of the grade that is picked.
ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    Script { type: "VipListNoMobile"; property Component vipListItemTemplate: Component { StaticVipItem {} } }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 300
            Layout.preferredHeight: 300
            Layout.alignment: Qt.AlignTop
            radius: Theme.radius
            color: Theme.raised

            Picture { id: bigVipImage; anchors { fill: parent; margins: Theme.gap } }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            contentHeight: vipListContainer.implicitHeight

            ColumnLayout { id: vipListContainer; width: parent.width; spacing: Theme.gapSmall }
        }
    }
    Item {
        id: vipShopTabButtonContainer
        Layout.fillWidth: true
        implicitHeight: vipShopTabButton.implicitHeight
        visible: false

        PrimaryButton { id: vipShopTabButton; anchors.fill: parent; key: "$M_VIP_BOOSTPAGE_SHOP"; icon: "storefront" }
    }
}
