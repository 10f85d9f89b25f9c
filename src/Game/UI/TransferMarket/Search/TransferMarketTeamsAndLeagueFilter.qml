import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    implicitHeight: filterButton.implicitHeight

    Script { type: "TransferMarketTeamsAndLeagueFilter" }

    BigFilterButton {
        id: filterButton
        width: parent.width
        icon: "shield"
        key: "$M_TM_SEARCH_CLUB_TITLE"
    }
}
