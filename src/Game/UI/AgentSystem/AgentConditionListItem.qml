import Vexo
import QtQuick.Layouts

// One condition: what it asks for and how much.
HStack {
    Layout.fillWidth: true

    Script { type: "AgentConditionListItem" }

    AgentMaterialIdentifier { id: materialIdentifier }
    Caption { id: headerText; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
    Label { id: conditionText; weight: Font.DemiBold }
}
