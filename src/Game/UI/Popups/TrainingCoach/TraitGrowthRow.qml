import Vexo

// One trait of a growth plan: its icon and name, the level asked for, and the buttons that move it.
HStack {
    id: row

    // Set by code: the level asked for lies above the present one; a row without a trait takes no room.
    property bool raised
    property bool empty

    spacing: Theme.gap
    Layout.preferredHeight: 160
    visible: !empty

    Script { type: "TraitGrowthDisplay" }

    TraitButton { id: traitButton; size: 88; showsNames: true; hideTraitLevel: true }
    Spacer {}
    HStack {
        id: buttonsParent
        Layout.fillWidth: false
        spacing: Theme.gap

        IconButton { id: downButton; icon: "remove" }
        Label {
            id: desiredLevelText
            size: Theme.fontHeading
            weight: Font.Bold
            color: row.raised ? Theme.gold : Theme.text
            centered: true
            Layout.preferredWidth: 80
        }
        IconButton { id: upButton; icon: "add" }
    }
}
