import Vexo

ColoredButton {
    // The name of a `FieldSelectionMode`.
    property string mode: "PlayerInformation"

    icon: ({ PlayerInformation: "badge", PlayerComparison: "compare_arrows", PlayerAdditionalInformation: "insights" })[mode]
    glyph.size: 52
    implicitWidth: 104
    implicitHeight: 104

    Script { type: "FieldSelectionModeButton" }
}
