import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    implicitHeight: filterButton.implicitHeight

    Script { type: "TransferMarketNationAndContinentFilter" }

    BigFilterButton {
        id: filterButton
        width: parent.width
        icon: "flag"
        key: "$M_TM_SEARCH_COUNTRY_TITLE"
    }
}
