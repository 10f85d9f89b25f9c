import Vexo
import QtQuick.Layouts

// Rows of conditions, each with its progress marker.
Card {
    id: panel
    // How many rows the panel has room for.
    property int rowCount: 5
    Layout.fillWidth: true

    Script {
        type: "AgentConditionPanel"
        property list<Item> rows: [row0, row1, row2, row3, row4].slice(0, panel.rowCount)
        property list<Item> progresses: [progress0, progress1, progress2, progress3, progress4].slice(0, panel.rowCount)
    }

    HStack { visible: panel.rowCount > 0; AgentSystemConditionProgress { id: progress0 } AgentSystemConditionItem { id: row0 } }
    HStack { visible: panel.rowCount > 1; AgentSystemConditionProgress { id: progress1 } AgentSystemConditionItem { id: row1 } }
    HStack { visible: panel.rowCount > 2; AgentSystemConditionProgress { id: progress2 } AgentSystemConditionItem { id: row2 } }
    HStack { visible: panel.rowCount > 3; AgentSystemConditionProgress { id: progress3 } AgentSystemConditionItem { id: row3 } }
    HStack { visible: panel.rowCount > 4; AgentSystemConditionProgress { id: progress4 } AgentSystemConditionItem { id: row4 } }
}
