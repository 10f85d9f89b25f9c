import Vexo
import QtQuick.Layouts

// The grade cells of a buy tab's grade filter, with Reset and Apply. It holds its room under the bar; while open, its
// close area lies over the whole popup, and a tap around the grid closes it.
Item {
    id: grid

    Layout.fillWidth: true
    implicitHeight: card.implicitHeight
    visible: false

    Script {
        type: "AgentCraftLevelGrid"
        property Component craftLevelTemplate: Grade2 { implicitWidth: 120; implicitHeight: 70 }
        property color outOfRangeColor: Theme.muted
        property color selectedColor: Theme.text
        property color inRangeColor: Theme.accent
    }

    Pressable {
        id: closeArea
        anchors.fill: parent

        // The grid's own taps stay on it.
        Pressable {
            id: body
            width: grid.width
            height: card.implicitHeight

            Card {
                id: card
                anchors.fill: parent
                padding: Theme.gap
                spacing: Theme.gapSmall
                color: Theme.raised

                Label { key: "$M_AGENT_GROWTH_UX_FILTER_004"; Layout.fillWidth: true; weight: Font.Bold }
                GridLayout {
                    id: craftLevelParent
                    Layout.fillWidth: true
                    columns: 5
                    rowSpacing: Theme.gapSmall
                    columnSpacing: Theme.gapSmall
                }
                HStack {
                    SecondaryButton { id: resetButton; key: "$M_AGENT_GROWTH_UX_FILTER_005"; Layout.fillWidth: true }
                    PrimaryButton { id: applyButton; key: "$M_AGENT_GROWTH_UX_FILTER_006"; Layout.fillWidth: true }
                }
            }
        }
    }
}
