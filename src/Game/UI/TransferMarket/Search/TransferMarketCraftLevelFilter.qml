import Vexo
import QtQuick.Layouts

// The lowest and highest craft level of the cards to find; a tap on either opens the levels it may take.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall
    // The levels while they are open, which the search holds in view.
    readonly property Item openPicker: craftLevelDropdown.visible ? craftLevelDropdown : null

    Script {
        type: "TransferMarketCraftLevelFilter"
        property Component levelTemplate: Grade2 { Layout.fillWidth: true }
        property Item minLevel: minLevelButton.grade
        property Item maxLevel: maxLevelButton.grade
    }

    Overline { key: "$M_TM_SEARCH_CRAFT_TITLE" }
    HStack {
        spacing: Theme.gap

        TransferMarketCraftLevelButton { id: minLevelButton }
        Icon { name: "arrow_forward"; color: Theme.muted; size: 40 }
        TransferMarketCraftLevelButton { id: maxLevelButton }
    }
    Item {
        id: craftLevelDropdown

        Layout.fillWidth: true
        implicitHeight: craftLevelParent.implicitHeight + 2 * Theme.gapSmall

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.raised

            GridLayout {
                id: craftLevelParent
                anchors { fill: parent; margins: Theme.gapSmall }
                columns: 3
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall
            }
        }
    }
    SearchPickerDim { id: searchScreenDim }
}
