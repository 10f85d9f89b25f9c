import Vexo

// Two cards' numbers side by side: the position strip over a list of rows.
AttributesInfoPanelFrame {
    Script {
        type: "PlayerCompareAttributesInfoPanel"
        property Component rowTemplate: PlayerCompareScrollItem {}
        property Component bestRowTemplate: PlayerCompareBestScrollItem {}
    }
}
