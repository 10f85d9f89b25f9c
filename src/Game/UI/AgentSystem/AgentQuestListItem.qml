import Vexo
import QtQuick.Layouts

CardButton {
    id: row

    // Set by code.
    property bool available: true
    property string state
    property int priority
    property int materialType
    property color positiveTextColor: Theme.accent

    // What a request that cannot be taken now fades to. The row's face stays whole, and the list's entrance, which
    // fades the row itself in, leaves it so.
    readonly property real fadeGroupAlpha: available ? 1 : 0.5

    padding: Theme.gap

    Script { type: "AgentQuestListItem" }

    // The reward's frame sets the row's height, so that it and the texts beside it keep inside the padding.
    AgentQuestRewardCard { id: rewardCard; opacity: row.fadeGroupAlpha }
    VStack {
        id: fadeGroup
        spacing: Theme.gapSmall
        opacity: row.fadeGroupAlpha

        HStack {
            // The agents' favourites stand out.
            Icon { name: "star"; visible: row.priority >= 20; color: Theme.gold }
            // A long title shrinks a little to stay whole beside the pin, and is cut only past that.
            Label { id: titleText; Layout.fillWidth: true; size: Theme.fontButton; weight: Font.Bold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.fontSmall }
            Icon { id: pinTransform; name: "push_pin"; color: Theme.accent }
            HStack {
                id: stepTransform
                Layout.fillWidth: false
                spacing: 4
                Icon { name: "stairs"; size: Theme.fontBody; color: Theme.muted }
                Label { id: stepText; color: Theme.muted }
            }
        }
        HStack {
            spacing: Theme.gapSmall
            Icon { name: "inventory_2"; size: Theme.fontBody; visible: (row.materialType & 1) !== 0; color: Theme.muted }
            Icon { name: "person"; size: Theme.fontBody; visible: (row.materialType & 2) !== 0; color: Theme.muted }
            Icon { name: "sports"; size: Theme.fontBody; visible: (row.materialType & 4) !== 0; color: Theme.muted }
            Icon { name: "lock"; size: Theme.fontBody; visible: (row.materialType & 8) !== 0; color: Theme.gold }
            Item { Layout.fillWidth: true }
            Icon { name: "schedule"; size: Theme.fontBody; color: Theme.muted }
            Caption { id: timeRemainingText; color: Theme.muted }
        }
        GridLayout {
            id: availableParentTransform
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
        HStack {
            id: notAvailableParentTransform
            Icon { name: row.state === "NonTarget" ? "block" : row.state === "ServerComplete" ? "remove_shopping_cart" : "task_alt"; color: Theme.danger }
            Label { id: statusText; Layout.fillWidth: true; color: Theme.danger; weight: Font.DemiBold }
        }
        Item { Layout.fillHeight: true }
    }
}
