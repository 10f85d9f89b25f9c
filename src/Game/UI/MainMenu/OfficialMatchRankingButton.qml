import Vexo
import QtQuick.Layouts

CardButton {
    Layout.fillHeight: true
    Layout.preferredWidth: 320
    implicitHeight: 168
    padding: Theme.gap

    Script { type: "OfficialMatchRankingButton" }

    Item { id: bestDivisionIcon; Layout.leftMargin: Theme.gapLarge - Theme.gap; implicitWidth: 104; implicitHeight: 104 }
    ColumnLayout {
        spacing: 0

        // Not the manager mode's division, which has a card of its own: the standings of the duels.
        Label { Layout.fillWidth: true; key: "$M_HUB_RANKINGS_VERSUS"; size: Theme.fontButton; weight: Font.Bold }
        Caption { id: bestDivision; Layout.fillWidth: true; size: Theme.fontCaption; visible: text !== "" }
        Caption { id: record; Layout.fillWidth: true; size: Theme.fontCaption; visible: text !== "" }
    }
}
