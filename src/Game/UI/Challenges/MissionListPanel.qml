import Vexo
import QtQuick.Layouts

VStack {
    property color acquisitionZeroColor: Theme.muted
    property color acquisitionAboveZeroColor: Theme.accent

    Layout.fillHeight: true

    Script { type: "MissionListPanel" }

    GridLayout {
        Layout.topMargin: Theme.gapSmall
        columns: 2
        rowSpacing: 4

        Heading { id: titleText; Layout.fillWidth: true }
        HStack {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            spacing: 0

            Heading { id: acquisitionCounterText }
            Heading { id: acquisitionMaximumText; color: Theme.muted }
        }
        Caption { id: timeLeftText; Layout.fillWidth: true }
        Caption { id: acquisitionText; Layout.alignment: Qt.AlignRight }
    }
    AdaptiveScroll {
        id: missionsScroll
        itemTemplate: Component { MissionListPanelItem {} }
        emptyIcon: "flag"
        emptyKey: "$M_MISSION_LIST_EMPTY"
    }
}
