import Vexo
import QtQuick.Layouts

// A lower and an upper grade, each picked from the drop-down of grade cells below them.
VStack {
    Layout.fillWidth: true
    spacing: 4

    Script { type: "CraftLevelFilter"; property Component craftLevelTemplate: Grade2 { implicitWidth: 120; implicitHeight: 70 } }

    Caption { key: "$M_AGENT_GROWTH_UX_FILTER_003"; color: Theme.muted }
    HStack {
        spacing: Theme.gapSmall

        Pressable {
            id: minLevelButton
            Layout.fillWidth: true
            implicitHeight: 88

            Surface { radius: Theme.radiusSmall; color: Theme.raised }
            RowLayout {
                anchors.centerIn: parent
                Grade2 { id: minLevel; enabled: false; dimmable: false; implicitWidth: 97; implicitHeight: 56 }
                Icon { id: minLevelDownArrow; name: "expand_more"; size: 36; color: Theme.muted }
                Icon { id: minLevelUpArrow; name: "expand_less"; size: 36; color: Theme.accent }
            }
        }
        Icon { name: "arrow_right_alt"; size: 36; color: Theme.muted }
        Pressable {
            id: maxLevelButton
            Layout.fillWidth: true
            implicitHeight: 88

            Surface { radius: Theme.radiusSmall; color: Theme.raised }
            RowLayout {
                anchors.centerIn: parent
                Grade2 { id: maxLevel; enabled: false; dimmable: false; implicitWidth: 97; implicitHeight: 56 }
                Icon { id: maxLevelDownArrow; name: "expand_more"; size: 36; color: Theme.muted }
                Icon { id: maxLevelUpArrow; name: "expand_less"; size: 36; color: Theme.accent }
            }
        }
    }
    Card {
        id: craftLevelDropdown
        Layout.fillWidth: true
        padding: Theme.gapSmall
        color: Theme.raised

        GridLayout { id: craftLevelParent; Layout.fillWidth: true; columns: 5; rowSpacing: Theme.gapSmall; columnSpacing: Theme.gapSmall }
    }
}
