import Vexo
import QtQuick.Layouts

// A request's header: its title, time left, who may take it and how often.
Card {
    id: panel
    property bool transferMarket: false
    property color positiveTextColor: Theme.accent
    Layout.fillWidth: true

    Script {
        type: "AgentInfoPanel"
        property Item title: titleWindow.label
        property Item timeRemainingText: timeRemainingWindow.label
    }

    // Too long for the panel, the title and the time left swing in place of being cut.
    SwingLabel { id: titleWindow; Layout.fillWidth: true; Layout.minimumWidth: 0; size: Theme.fontButton; weight: Font.Bold; color: panel.transferMarket ? Theme.gold : Theme.text }
    HStack {
        Icon { name: "schedule"; size: Theme.fontBody; color: Theme.muted }
        SwingLabel { id: timeRemainingWindow; Layout.fillWidth: true; Layout.minimumWidth: 0; size: Theme.fontSmall; color: Theme.muted }
        AgentMaterialIdentifier { id: materialIdentifier }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 4
        Caption { key: "$M_AGENT_LIST_TARGET"; color: Theme.muted }
        Caption { id: userTargetText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight }
        Caption { key: "$M_AGENT_LIST_INDIVIDUAL_LIMIT"; color: Theme.muted }
        Caption { id: individualLimitText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
        Caption { key: "$M_AGENT_LIST_SERVER_LIMIT"; color: Theme.muted }
        Caption { id: serverLimitText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
    }
}
