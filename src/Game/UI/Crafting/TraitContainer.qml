import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_TRAIT"

    Script { type: "TraitContainer" }

    CraftStatDash { id: dash }
    Label {
        id: trait
        weight: Font.Bold
        visible: false
        // The same figure, which a result's clip may swell over the first, shown and hidden with it.
        Label { id: animatedTrait; anchors.fill: parent; weight: Font.Bold; opacity: 0; visible: false }
    }
    CraftStatIncrease { id: additionalText }
}
