import Vexo

// A card's numbers: the position strip over a list of rows.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Script {
        type: "PlayerAttributesInfoPanel"
        property Component rowTemplate: PlayerInformationScrollItem {}
        property Component starRowTemplate: PlayerStarRatingScrollItem {}
        property color dayOfBirthColor: Theme.muted
    }

    PlayerInfoPanelAttributeTabs { id: attributeTabs }
    Card {
        Layout.fillHeight: true
        padding: Theme.gap

        ScrollColumn {
            id: scrollRect
            Layout.fillWidth: true
            Layout.fillHeight: true

            VStack { id: itemsParent; Layout.fillWidth: true; spacing: 0 }
        }
    }
}
