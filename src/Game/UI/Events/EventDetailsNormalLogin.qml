import Vexo
import QtQuick.Layouts

Card {
    id: panel

    // Set by code.
    property bool collected

    border { width: collected ? Theme.stroke : 0; color: Theme.gold }

    Script { type: "EventDetailsNormalLogin" }

    EventRewardPreview { id: reward; large: true }
    Badge { Layout.alignment: Qt.AlignHCenter; key: "$M_EVENT_COLLECTED"; color: Theme.gold; visible: panel.collected }
    EventPlatformNote { id: platformText; Layout.alignment: Qt.AlignHCenter }
}
