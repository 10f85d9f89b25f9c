import Vexo
import QtQuick.Layouts

// A range of two typed bounds; the script that knows which range comes with each use.
VStack {
    property alias titleKey: title.key
    property alias minInput: minInput
    property alias maxInput: maxInput

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Overline { id: title }
    HStack {
        spacing: Theme.gapSmall

        SearchRangeSide { id: minInput; key: "$M_TM_SEARCH_MIN" }
        SearchRangeSide { id: maxInput; key: "$M_TM_SEARCH_MAX" }
    }
}
