import Vexo
import QtQuick.Layouts

AgentFilterButtonFace {
    id: face
    captionKey: "$M_AGENT_GROWTH_UX_FILTER_007"

    Script {
        type: "AgentOvrFilter"
        property Item button: face.button
        property color emptyColor: Theme.muted
        property color hasValueColor: Theme.text
    }

    Label { id: text; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.Bold }
    Icon { name: "edit"; size: 36; color: Theme.muted }
}
