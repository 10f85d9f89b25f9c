import Vexo
import QtQuick.Layouts

// A product to buy: its art and contents, its price against the balance, its limits and the quantity.
DialogFrame {
    id: popup

    // Set by code.
    property bool unaffordable
    property list<Item> tabButtons: [tab0, tab1, tab2, tab3, tab4]

    titleKey: "$M_CASHSHOP_PRODUCT_TITLE"
    spacing: Theme.gap

    Script {
        type: "ShopPurchasePopup"
        property Component itemRowTemplate: ShopProductItemInfo {}
        property Component quantityButtonTemplate: QuantityButton {}
    }

    ScrollView {
        id: tabsBar
        Layout.fillWidth: true
        implicitHeight: 88
        vertical: false
        contentWidth: tabsRow.implicitWidth

        TabNavigation {
            id: tabsRow
            width: implicitWidth
            implicitWidth: row.implicitWidth
            height: parent.height
            divided: false
            selectedButtonColor: Theme.accent
            selectedTextColor: Theme.ink
            defaultButtonColor: Theme.raised
            defaultTextColor: Theme.text
            row.spacing: Theme.gapSmall

            ShopTabButton { id: tab0 }
            ShopTabButton { id: tab1 }
            ShopTabButton { id: tab2 }
            ShopTabButton { id: tab3 }
            ShopTabButton { id: tab4 }
        }
    }
    HStack {
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 280
            Layout.preferredHeight: 280
            radius: Theme.radius
            color: Theme.raised
            clip: true

            Picture { id: icon; anchors { fill: parent; margins: Theme.gapSmall } }
        }
        VStack {
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gapSmall

            Heading { id: productName; Layout.fillWidth: true; elide: Text.ElideRight }
            Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted }
            ShopProductLimitsDisplay { id: limitsDisplay }
        }
    }
    Card {
        id: contents
        padding: Theme.gap
        color: Theme.raised

        Overline { key: "$M_CASHSHOP_PRODUCT_CONTENTS" }
        VStack { id: itemRows; spacing: 6 }
    }
    // Every digit of the price, the balance and the total: the player checks one against the other.
    Card {
        padding: Theme.gap
        color: Theme.raised

        ValueRow {
            key: "$M_CASHSHOP_PRODUCT_PRICE"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                CurrencyIcon { id: priceIcon; size: 44 }
                CurrencyValueDisplay { id: price; size: Theme.fontBody; showAll: true }
                CurrencyValueDisplay { id: unitPrice; visible: false }
            }
        }
        ValueRow {
            key: "$M_CASHSHOP_PRODUCT_BALANCE"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                CurrencyIcon { id: balanceIcon; size: 44 }
                CurrencyValueDisplay { id: balance; size: Theme.fontBody; color: Theme.muted; showAll: true }
            }
        }
        Divider { Layout.fillWidth: true }
        ValueRow {
            key: "$M_CASHSHOP_PRODUCT_TOTAL"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                CurrencyIcon { id: totalIcon; size: 52 }
                CurrencyValueDisplay {
                    id: total
                    size: Theme.fontHeading
                    showAll: true
                    color: popup.unaffordable ? Theme.danger : Theme.text
                }
            }
        }
    }
    HStack {
        spacing: Theme.gapSmall

        Label { key: "$M_CASHSHOP_PRODUCT_QUANTITY"; Layout.fillWidth: true; color: Theme.muted }
        StepButton { id: decreaseButton; icon: "remove" }
        Pressable {
            id: quantityButton
            implicitWidth: 160
            implicitHeight: 96

            Surface { radius: Theme.radiusSmall; color: Theme.raised }
            Label { id: quantityText; anchors.centerIn: parent; size: Theme.fontHeading; weight: Font.Bold }
        }
        StepButton { id: increaseButton; icon: "add" }
    }
    Flow {
        id: quantityOverlay
        Layout.fillWidth: true
        spacing: Theme.gapSmall
    }
    LinkButton { id: externalLinkButton; Layout.alignment: Qt.AlignHCenter; key: "$M_CASHSHOP_LOOTBOX_BUTTON" }
    PrimaryButton { id: confirmButton; key: "$M_CASHSHOP_PRODUCT_BUTTON_BUY" }
}
