import Vexo

Card {
    property alias icon: tile.name
    property alias tint: tile.tint
    property alias key: caption.key

    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.gapLarge
    spacing: 4

    Script { type: "MatchEndRewardsItem" }

    IconTile { id: tile }
    Spacer { Layout.fillHeight: true }
    Caption { id: caption; Layout.fillWidth: true }
    Title { id: value; Layout.fillWidth: true }
    Caption { id: bonus; Layout.fillWidth: true; size: Theme.fontCaption; color: Theme.gold; visible: false }
}
