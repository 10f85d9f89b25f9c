import Vexo

// A team colour with its emblem.
EmblemChoiceRow {
    id: row

    property bool inSelectedSection

    Script { type: "TransferMarketSearchTeamColorsScrollItem" }

    TeamColorCategoryEmblemContainer { id: teamColorEmblem; size: 72; parent: row.emblem.parent; anchors.fill: parent }
}
