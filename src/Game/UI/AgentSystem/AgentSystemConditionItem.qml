import Vexo
import QtQuick.Layouts

// One row of a condition panel.
HStack {
    id: row
    // Set by code: "normal", "reached" or "short".
    property string tone: "normal"
    readonly property color toneColor: tone === "reached" ? Theme.accent : Theme.text
    Layout.fillWidth: true

    Script { type: "AgentSystemConditionItem" }

    AgentMaterialIdentifier { id: materialIdentifier }
    VStack {
        Layout.fillWidth: true
        spacing: 0
        Caption { id: headerText; Layout.fillWidth: true; color: row.tone === "reached" ? Theme.accent : Theme.muted; elide: Text.ElideRight }
        Label { id: conditionText; Layout.fillWidth: true; color: row.toneColor; elide: Text.ElideRight }
    }
    Label { id: counter; weight: Font.Bold; color: row.tone === "short" ? Theme.danger : row.toneColor }
}
