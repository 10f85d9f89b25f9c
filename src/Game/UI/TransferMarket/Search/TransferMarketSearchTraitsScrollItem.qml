import Vexo

EmblemChoiceRow {
    property bool inSelectedSection

    implicitHeight: 104

    Script { type: "TransferMarketSearchTraitsScrollItem" }
}
