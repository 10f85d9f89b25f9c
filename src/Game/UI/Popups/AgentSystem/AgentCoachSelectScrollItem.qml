import Vexo
import QtQuick.Layouts

// A coach to choose.
Pressable {
    id: row
    Layout.fillWidth: true
    implicitHeight: 200

    Script { type: "AgentCoachSelectScrollItem"; property Item button: row }

    CoachCard { id: coachInfoDisplay; compact: true; anchors.fill: parent }
}
