import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    implicitHeight: button.implicitHeight

    Script { type: "TransferMarketClassFilter" }

    BigFilterButton { id: button; width: parent.width; icon: "style"; key: "$M_TM_SEARCH_CLASS_TITLE" }
}
