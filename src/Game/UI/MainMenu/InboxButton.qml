import Vexo
import QtQuick.Layouts

MenuTile {
    id: tile

    property bool hasItems

    Layout.fillHeight: true
    icon: "mail"
    key: "$M_HUB_INBOX"
    detail.color: hasItems ? Theme.accent : Theme.faint

    Script { type: "InboxButton" }

    AlertDot { parent: tile; x: tile.width - width - Theme.gap; y: Theme.gap; visible: tile.hasItems }
}
