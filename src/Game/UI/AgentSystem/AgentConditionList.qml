import Vexo
import QtQuick.Layouts

// A titled list of conditions.
Card {
    Layout.fillWidth: true

    Script { type: "AgentConditionList"; property list<Item> items: [item0, item1, item2, item3, item4] }

    Overline { id: headerText; Layout.fillWidth: true }
    AgentConditionListItem { id: item0 }
    AgentConditionListItem { id: item1 }
    AgentConditionListItem { id: item2 }
    AgentConditionListItem { id: item3 }
    AgentConditionListItem { id: item4 }
}
