import Vexo
import QtQuick.Layouts

Item {
    width: parent ? parent.width : 0
    height: 84

    Script {
        type: "ManagerModeMatchResultPlayerInfoItem"

        property Component statsTemplate: Row {}
        property Component cellTemplate: Label {
            // The width that the table's columns share.
            width: parent && parent.parent ? parent.parent.cellWidth : 156
            height: 84
            centered: true
            size: Theme.fontSmall
            weight: Font.DemiBold

            Divider { width: parent.width; height: 2 }
        }
    }

    Divider { width: parent.width; height: 2 }
    HStack {
        id: nameDisplay
        anchors.fill: parent
        spacing: Theme.gapSmall

        SquadPlayerPositionDisplay {}
        PlayerNameDisplay { Layout.fillWidth: true; size: Theme.fontSmall }
        SquadPlayerOvrDisplay { size: Theme.fontSmall }
    }
    // A row without figures still marks the name's place and the overall rating's.
    HStack {
        id: noData
        anchors.fill: parent
        visible: !nameDisplay.visible

        Caption { Layout.fillWidth: true; text: "-" }
        Caption { text: "-" }
    }
}
