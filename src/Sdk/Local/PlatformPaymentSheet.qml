import Vexo
import QtQuick.Layouts

SheetFrame {
    titleKey: "$PLATFORM_PAYMENT_TITLE"

    Script { type: "PlatformPaymentSheet" }

    HeroCard {
        HStack {
            spacing: Theme.gapLarge

            IconTile { name: "shopping_bag"; size: 144; tint: Theme.gold; color: Theme.wash(Theme.text, 0.12) }
            ColumnLayout {
                spacing: 4

                Heading { id: productName; Layout.fillWidth: true }
                Paragraph { id: productDescription; size: Theme.fontSmall; opacity: 0.75 }
            }
        }
    }
    ValueRow { id: price; key: "$PLATFORM_PAYMENT_PRICE" }
    ValueRow { key: "$PLATFORM_PAYMENT_CHARGED"; label.key: "$PLATFORM_PAYMENT_NOTHING"; label.color: Theme.accent }
    Card {
        color: Theme.wash(Theme.blue)
        padding: Theme.gapLarge

        HStack {
            Icon { name: "info"; color: Theme.blue }
            Paragraph { key: "$PLATFORM_PAYMENT_NO_MONEY"; size: Theme.fontSmall }
        }
    }
    PrimaryButton { id: payButton; key: "$PLATFORM_PAYMENT_CONFIRM" }
}
