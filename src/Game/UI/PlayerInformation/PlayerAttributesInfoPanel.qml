import Vexo

// A card's numbers: the position strip over a list of rows.
AttributesInfoPanelFrame {
    Script {
        type: "PlayerAttributesInfoPanel"
        property Component rowTemplate: PlayerInformationScrollItem {}
        property Component starRowTemplate: PlayerStarRatingScrollItem {}
        property color dayOfBirthColor: Theme.muted
    }
}
