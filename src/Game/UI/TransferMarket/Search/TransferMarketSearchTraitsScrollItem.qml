import Vexo

// A trait is named, not pictured.
EmblemChoiceRow {
    property bool inSelectedSection

    implicitHeight: 104
    hasEmblem: false

    Script { type: "TransferMarketSearchTraitsScrollItem" }
}
