import Vexo

EmblemChoiceRow {
    property bool inSelectedSection

    Script { type: "TransferMarketSearchTeamsScrollItem" }
}
