import Vexo
import QtQuick.Layouts

AgentFilterButtonFace {
    id: face
    captionKey: "$M_AGENT_GROWTH_UX_FILTER_002"

    Script {
        type: "AgentClassFilter"
        property Item button: face.button
        property color normalColor: Theme.text
        property color selectedColor: Theme.accent
    }

    PlayerClassIcon { id: classIcon; Layout.preferredWidth: 120; Layout.preferredHeight: 60; visible: false }
    Label { id: text; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.Bold }
    Icon { name: "expand_more"; size: 40; color: Theme.muted }
}
