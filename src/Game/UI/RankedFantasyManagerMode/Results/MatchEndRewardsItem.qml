import Vexo
import QtQuick.Layouts

Card {
    property alias icon: tile.name
    property alias tint: tile.tint
    property alias key: caption.key

    // As tall as what it shows.
    Layout.preferredWidth: 1
    padding: Theme.gapLarge
    spacing: 8

    Script { type: "MatchEndRewardsItem" }

    IconTile { id: tile; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 16 }
    Caption { id: caption; Layout.fillWidth: true; centered: true }
    Title { id: value; Layout.fillWidth: true; centered: true }
    Caption { id: bonus; Layout.fillWidth: true; centered: true; size: Theme.fontCaption; color: Theme.gold; visible: false }
}
