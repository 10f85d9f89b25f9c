import Vexo

// The target's figures, and the grade and price that an upgrade would give.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "CraftingPlayerInfo" }

    Heading { id: nameText; Layout.fillWidth: true; elide: Text.ElideRight }
    HStack {
        spacing: Theme.gapSmall
        GradeIcon { id: gradeIcon }
        HStack {
            id: nextContainer
            spacing: Theme.gapSmall
            Icon { name: "arrow_forward"; size: 36; color: Theme.gold }
            GradeIcon { id: nextGradeIcon }
        }
    }
    ValueRow { key: "$M_PLAYERCRAFT_INFO_OVR"; Label { id: ovrText; weight: Font.Bold; color: Theme.gold } }
    ValueRow { key: "$M_PLAYERCRAFT_INFO_PRICE"; Label { id: priceText; weight: Font.Bold } }
    ValueRow { key: "$M_PLAYERCRAFT_INFO_PRICE_AFTER"; visible: nextContainer.visible; Label { id: nextPriceText; weight: Font.Bold; color: Theme.accent } }
    Caption { id: traitText; Layout.fillWidth: true; color: Theme.accent; visible: false }
}
