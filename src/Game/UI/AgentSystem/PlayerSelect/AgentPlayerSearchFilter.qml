import Vexo
import QtQuick.Layouts

// The filter bar of a buy tab: class, grade and OVR.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "AgentPlayerSearchFilter" }

    HStack {
        spacing: Theme.gapSmall

        AgentClassFilter { id: classFilter; Layout.preferredWidth: 1 }
        AgentCraftLevelFilter { id: craftLevelFilter; grid: craftLevelGrid; Layout.preferredWidth: 1 }
        AgentOvrFilter { id: ovrFilter; Layout.preferredWidth: 1 }
    }
    AgentCraftLevelGrid { id: craftLevelGrid }
}
