import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$PLATFORM_PROMOTION_TITLE"

    Script { type: "PlatformPromotion" }

    HeroCard {
        padding: 64

        IconTile { Layout.alignment: Qt.AlignHCenter; name: "emoji_events"; size: 240; tint: Theme.gold; color: Theme.wash(Theme.gold) }
        Title { id: headline; Layout.fillWidth: true; Layout.topMargin: Theme.gap; centered: true; wrapMode: Text.Wrap }
        Paragraph { id: pitch; centered: true; opacity: 0.8 }
    }
    PrimaryButton { id: openButton; key: "$PLATFORM_PROMOTION_OPEN" }
}
