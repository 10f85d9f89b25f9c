import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script {
        type: "MatchPlayersFactsInfoDisplay"

        property Component rowTemplate: ManagerModeMatchResultPlayerInfoItem {}
        property Component headingTemplate: Caption { width: stats.cellWidth; height: 72; centered: true; size: Theme.fontCaption }
    }

    HStack {
        id: sides
        spacing: Theme.gapSmall

        Chip { id: homeTeamButton; Layout.fillWidth: true; Layout.preferredWidth: 1; group: sides; isOn: true; key: "$COMMON_HOME" }
        Chip { id: awayTeamButton; Layout.fillWidth: true; Layout.preferredWidth: 1; group: sides; key: "$COMMON_AWAY" }
    }
    Item {
        Layout.fillWidth: true
        Layout.leftMargin: names.width
        implicitHeight: 72
        clip: true

        Row { id: statsHeader; x: -sideways.contentX }
    }
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            implicitHeight: names.height

            Column { id: names; width: 436 }
            ScrollRow {
                id: sideways
                anchors { fill: parent; leftMargin: names.width }

                Column {
                    id: stats

                    // As many whole columns as the view holds, none cut at its edge.
                    readonly property real cellWidth: sideways.width / Math.max(1, Math.floor(sideways.width / 132))

                    Layout.alignment: Qt.AlignTop
                }
            }
        }
    }
}
