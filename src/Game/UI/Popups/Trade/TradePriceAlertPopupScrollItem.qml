import Vexo
import QtQuick.Layouts

// A valuable card about to be traded.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 130

    Script { type: "TradePriceAlertPopupScrollItem" }

    // The card as the other lists of cards show it: its class and name, then its position, rating and grade.
    HStack {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }

        PlayerSummary { showsSalary: false }
        PlayerValueDisplay { showAll: true }
    }
}
