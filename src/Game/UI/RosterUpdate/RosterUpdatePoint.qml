import Vexo
import QtQuick.Layouts

// One thing that a step brings: an icon, a title and a line about it.
HStack {
    property alias icon: tile.name
    property alias tint: tile.tint
    property alias key: title.key
    property alias detailKey: detail.key
    property alias label: detail

    Layout.fillHeight: false
    spacing: Theme.gapLarge

    IconTile { id: tile }
    VStack {
        spacing: 4

        Label { id: title; Layout.fillWidth: true; weight: Font.Bold }
        Paragraph { id: detail; size: Theme.fontSmall; color: Theme.muted; lineHeight: 1.05 }
    }
}
