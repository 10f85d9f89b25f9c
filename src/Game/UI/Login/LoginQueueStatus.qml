import Vexo
import QtQuick.Layouts

StartPanel {
    // Going back would start a second login beside the one that waits.
    Script { type: "LoginQueueStatus"; property bool consumeAndroidBackButton: true }

    Card {
        color: Theme.wash(Theme.card, 0.92)
        border { width: 2; color: Theme.line }

        HStack {
            spacing: Theme.gapLarge

            Spinner {}
            VStack {
                spacing: Theme.gapSmall / 2

                Overline { Layout.fillWidth: true; key: "$M_LOGIN_QUEUE_TITLE"; color: Theme.gold }
                Heading { id: statusText; Layout.fillWidth: true }
            }
        }
        Paragraph { key: "$M_LOGIN_QUEUE_DESC"; size: Theme.fontSmall; color: Theme.muted }
    }
}
