import Vexo
import QtQuick.Layouts

// A chain's current step: its strip of steps, the step's art, texts and contents, the price against the balance and
// the confirm, or the chain's completion.
DialogFrame {
    id: popup

    // Set by code.
    property bool unaffordable

    titleKey: "$M_CASHSHOP_TAB_CHAIN"
    spacing: Theme.gap

    Script { type: "ShopChainPurchasePopup" }

    ShopChainPackagesScroll { id: packages; Layout.fillWidth: true }
    HStack {
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240
            radius: Theme.radius
            color: Theme.raised
            clip: true

            Picture { id: icon; anchors { fill: parent; margins: Theme.gapSmall } }
        }
        ColumnLayout {
            id: popupDescription
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Script { type: "ShopChainPopupDescription" }

            Heading { id: productName; Layout.fillWidth: true; elide: Text.ElideRight }
            Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted }
            VStack {
                id: timeCountLimitContainer
                spacing: 2
                Caption { id: timeLimitText; Layout.fillWidth: true; color: Theme.muted; visible: text !== "" }
                Caption { id: countLimitText; Layout.fillWidth: true; color: Theme.muted; visible: text !== "" }
            }
            HStack {
                id: serverLimitContainer
                spacing: 6
                Icon { name: "public"; size: Theme.fontCaption; color: Theme.muted }
                Caption { id: serverLimitText; Layout.fillWidth: true; color: Theme.muted }
            }
        }
    }
    Card {
        padding: Theme.gap
        color: Theme.raised

        Overline { key: "$M_CASHSHOP_PRODUCT_CONTENTS" }
        ColumnLayout {
            id: items
            Layout.fillWidth: true
            spacing: 6

            Script {
                type: "ShopChainPopupItemsContainer"
                property Component rowTemplate: ShopChainPopupProductItem {}
            }
            VStack { id: itemsContainer; spacing: 6 }
        }
    }
    // Every digit of the price and the balance: the player checks the one against the other.
    Card {
        padding: Theme.gap
        color: Theme.raised

        ValueRow {
            key: "$M_CASHSHOP_PRODUCT_PRICE"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                CurrencyIcon { id: priceCurrencyIcon; size: 44 }
                CurrencyValueDisplay {
                    id: price
                    size: Theme.fontHeading
                    showAll: true
                    color: popup.unaffordable ? Theme.danger : Theme.text
                }
            }
        }
        ValueRow {
            key: "$M_CASHSHOP_PRODUCT_BALANCE"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                CurrencyIcon { id: balanceCurrencyIcon; size: 44 }
                CurrencyValueDisplay { id: currentCurrency; size: Theme.fontBody; color: Theme.muted; showAll: true }
            }
        }
    }
    LinkButton { id: externalLinkButton; Layout.alignment: Qt.AlignHCenter; key: "$M_CASHSHOP_LOOTBOX_BUTTON" }
    VStack {
        id: confirmButtonContainer
        PrimaryButton { id: confirmButton; key: "$M_CASHSHOP_PRODUCT_BUTTON_BUY" }
    }
    HStack {
        id: purchaseCompleteContainer
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gapSmall
        Icon { name: "verified"; color: Theme.accent }
        Label { key: "$M_CASHSHOP_CHAINPRODUCT_BUY_COMPLETE"; weight: Font.Bold; color: Theme.accent }
    }
}
