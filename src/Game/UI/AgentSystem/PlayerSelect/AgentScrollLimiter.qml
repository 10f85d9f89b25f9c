import Vexo
import QtQuick.Layouts

// The loader above a buy list, shown while its top is pulled down; it takes no room of its own.
Item {
    id: limiter

    property Item scrollView

    Layout.fillWidth: true
    Layout.preferredHeight: 0
    z: 1

    Script { type: "AgentScrollLimiter"; property real loaderHeight: 120 }

    HStack {
        id: loaderRect

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
        Layout.fillWidth: false
        spacing: Theme.gapSmall

        Spinner {}
        Caption { key: "$M_AGENT_PLAYERPOPUP_BUY_REFRESH"; color: Theme.muted }
    }
}
