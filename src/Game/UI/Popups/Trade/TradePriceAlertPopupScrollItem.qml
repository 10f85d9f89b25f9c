import Vexo
import QtQuick.Layouts

// A valuable card about to be traded.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 130

    Script { type: "TradePriceAlertPopupScrollItem" }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: Theme.gap

        PlayerPortrait { size: 110 }
        VStack {
            Layout.fillWidth: true
            spacing: 4

            PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
            HStack {
                spacing: Theme.gapSmall
                PlayerOvrDisplay { size: Theme.fontBody }
                PlayerPreferredPositionDisplay {}
                PlayerGradeDisplay {}
            }
        }
        PlayerValueDisplay { showAll: true }
    }
}
