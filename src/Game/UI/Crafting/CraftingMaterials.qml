import Vexo
import QtQuick.Layouts

// The materials of the craft, five slots, with the line that guides the choice.
Card {
    // Played when a material is tapped while the strip holds two or more.
    property Item onClickCraftingInfoAnimation

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script {
        type: "CraftingMaterials"
        property list<Item> slots: [slot0, slot1, slot2, slot3, slot4]
        // Turn by turn while a copy of the target guards it.
        property var guideTextKeys: ["$M_PLAYERCRAFT_GUIDE_MSG02", "$M_PLAYERCRAFT_GUIDE_MSG03", "$M_PLAYERCRAFT_GUIDE_MSG04"]
    }

    HStack {
        Overline { key: "$M_PLAYERCRAFT_MATERIALS"; Layout.fillWidth: true }
        Icon { id: restoreHintIcon; name: "restore"; size: 36; color: Theme.gold }
    }
    HStack {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        CraftingMaterialSlot { id: slot0 }
        CraftingMaterialSlot { id: slot1 }
        CraftingMaterialSlot { id: slot2 }
        CraftingMaterialSlot { id: slot3 }
        CraftingMaterialSlot { id: slot4 }
    }
    Caption { id: hintDescriptionText; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.Wrap }
}
