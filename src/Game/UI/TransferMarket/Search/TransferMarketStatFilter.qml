import Vexo
import QtQuick.Layouts

// Up to three attributes, each with a range of values.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script {
        type: "TransferMarketStatFilter"
        property list<Item> statButtons: [stat1Button, stat2Button, stat3Button]
        property list<Item> minInputs: [stat1Min, stat2Min, stat3Min]
        property list<Item> maxInputs: [stat1Max, stat2Max, stat3Max]
    }

    Overline { key: "$M_TM_SEARCH_STAT_TITLE" }
    HStack {
        spacing: Theme.gapSmall
        SecondaryButton { id: stat1Button; Layout.fillWidth: false; Layout.preferredWidth: 360; property bool chosen; textColor: chosen ? Theme.accent : Theme.text }
        SearchRangeSide { id: stat1Min; key: "$M_TM_SEARCH_MIN" }
        SearchRangeSide { id: stat1Max; key: "$M_TM_SEARCH_MAX" }
    }
    HStack {
        spacing: Theme.gapSmall
        SecondaryButton { id: stat2Button; Layout.fillWidth: false; Layout.preferredWidth: 360; property bool chosen; textColor: chosen ? Theme.accent : Theme.text }
        SearchRangeSide { id: stat2Min; key: "$M_TM_SEARCH_MIN" }
        SearchRangeSide { id: stat2Max; key: "$M_TM_SEARCH_MAX" }
    }
    HStack {
        spacing: Theme.gapSmall
        SecondaryButton { id: stat3Button; Layout.fillWidth: false; Layout.preferredWidth: 360; property bool chosen; textColor: chosen ? Theme.accent : Theme.text }
        SearchRangeSide { id: stat3Min; key: "$M_TM_SEARCH_MIN" }
        SearchRangeSide { id: stat3Max; key: "$M_TM_SEARCH_MAX" }
    }
}
