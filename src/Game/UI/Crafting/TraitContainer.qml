import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_TRAIT"

    Script { type: "TraitContainer" }

    CraftStatDash { id: dash }
    Item {
        implicitWidth: trait.implicitWidth
        implicitHeight: trait.implicitHeight
        Label { id: trait; weight: Font.Bold; visible: false }
        Label { id: animatedTrait; anchors.fill: trait; weight: Font.Bold; opacity: 0; visible: false }
    }
    CraftStatIncrease { id: additionalText }
}
