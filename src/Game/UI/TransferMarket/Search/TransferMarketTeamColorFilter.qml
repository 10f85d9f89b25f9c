import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    implicitHeight: filterButton.implicitHeight

    Script { type: "TransferMarketTeamColorFilter" }

    BigFilterButton {
        id: filterButton
        width: parent.width
        icon: "palette"
        key: "$M_TEAMCOLOR_FILTER_TITLE"
        emblem: TeamColorCategoryEmblemContainer { anchors.fill: parent; size: 120 }
    }
}
