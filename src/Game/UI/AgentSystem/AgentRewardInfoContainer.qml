import Vexo
import QtQuick.Layouts

// The first one or two rewards of a step, side by side.
HStack {
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: Theme.gapLarge

    Script { type: "AgentRewardInfoContainer" }

    AgentRewardItemCardSlot { id: leftSlot }
    AgentRewardItemCardSlot { id: rightSlot }
}
