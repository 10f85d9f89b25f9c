import Vexo

VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Script {
        type: "PlayerCompareAttributesInfoPanel"
        property Component rowTemplate: PlayerCompareScrollItem {}
        property Component bestRowTemplate: PlayerCompareBestScrollItem {}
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
